# The asset build: bakes the sources under assets/ into what the game loads from <build>/share/ludo/ (see
# assets/README.md for the folders, names and text formats). Every output is a custom command that depends on
# its sources and on the baker that makes it, so a clean build bakes once and a rebuild bakes only what
# changed. Fonts, flags and the sound bank come from Debian packages (config/debian-packages.txt).

add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)

set(LUDO_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(LUDO_SHARE ${CMAKE_BINARY_DIR}/share/ludo)
set(LUDO_BAKE ${CMAKE_BINARY_DIR}/baking)  # intermediates: rendered sprites, MIDI files

find_program(LUDO_RSVG_CONVERT rsvg-convert REQUIRED)  # librsvg2-bin
find_program(LUDO_FLUIDSYNTH fluidsynth REQUIRED)       # fluidsynth
find_file(LUDO_SOUNDFONT NAMES MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 NO_DEFAULT_PATH
          REQUIRED)  # musescore-general-soundfont-small
set(LUDO_FLAGS_DIR /usr/share/iso-flags-png-320x240 CACHE PATH "Country flags (iso-flags-png-320x240)")
set(LUDO_FLAG_SIZE 64x48)  # 4:3 like the sources; about 250 of them fill one 1024 × 1024 page

set(LUDO_BAKED_FILES)

# Renders one drawing to a PNG at `scale` pixels a drawing unit; further arguments are the drawings it draws
# parts of.
function(ludo_render_svg svg png scale)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${LUDO_RSVG_CONVERT} --zoom ${scale} --output ${png}.part ${svg}
    COMMAND ${CMAKE_COMMAND} -E rename ${png}.part ${png}
    DEPENDS ${svg} ${ARGN}
    COMMENT "Drawing ${png}"
    VERBATIM)
endfunction()

# Every drawing of `folder` becomes a sprite of the atlas `name`, drawn at `scale`, with its NAME.sprite
# sidecar (9-slice border, pivot) beside the drawing.
function(ludo_svg_atlas name folder scale)
  file(GLOB drawings CONFIGURE_DEPENDS ${folder}/*.svg)
  file(GLOB sidecars CONFIGURE_DEPENDS ${folder}/*.sprite)
  list(SORT drawings)
  set(sprites)
  foreach(svg IN LISTS drawings)
    get_filename_component(stem ${svg} NAME_WE)
    set(png ${LUDO_BAKE}/atlas-${name}/${stem}.png)
    ludo_render_svg(${svg} ${png} ${scale})
    list(APPEND sprites ${png})
  endforeach()
  set(index ${LUDO_SHARE}/atlases/${name}.json)
  add_custom_command(
    OUTPUT ${index}
    BYPRODUCTS ${LUDO_SHARE}/atlases/${name}_0.png
    COMMAND ludo-atlas-pack --name ${name} --out ${LUDO_SHARE}/atlases --meta ${folder} --scale ${scale} ${sprites}
    DEPENDS ludo-atlas-pack ${sprites} ${sidecars}
    COMMENT "Packing atlas ${name}"
    VERBATIM)
  set(LUDO_BAKED_FILES ${LUDO_BAKED_FILES} ${index} PARENT_SCOPE)
endfunction()

ludo_svg_atlas(ui_kit ${LUDO_ASSETS}/ui/kit 1)
ludo_svg_atlas(loading ${LUDO_ASSETS}/ui/loading 1)
ludo_svg_atlas(dice_faces ${LUDO_ASSETS}/ui/dice_faces 1)
ludo_svg_atlas(buildings ${LUDO_ASSETS}/ui/buildings 1)
ludo_svg_atlas(achievements ${LUDO_ASSETS}/ui/achievements 1)

# The country flags, named by upper-case two-letter code; the package's other pictures (regions, "_generic")
# have longer names and stay out.
file(GLOB LUDO_FLAG_PNGS ${LUDO_FLAGS_DIR}/??.png)
list(SORT LUDO_FLAG_PNGS)
if(NOT LUDO_FLAG_PNGS)
  message(FATAL_ERROR "No country flags in ${LUDO_FLAGS_DIR}: install iso-flags-png-320x240")
endif()
add_custom_command(
  OUTPUT ${LUDO_SHARE}/atlases/flags_atlas.json
  BYPRODUCTS ${LUDO_SHARE}/atlases/flags_atlas_0.png
  COMMAND ludo-atlas-pack --name flags_atlas --out ${LUDO_SHARE}/atlases --fit ${LUDO_FLAG_SIZE} --upper-names
          ${LUDO_FLAG_PNGS}
  DEPENDS ludo-atlas-pack ${LUDO_FLAG_PNGS}
  COMMENT "Packing atlas flags_atlas"
  VERBATIM)
list(APPEND LUDO_BAKED_FILES ${LUDO_SHARE}/atlases/flags_atlas.json)

# Whole pictures: the scene backgrounds at the canvas's 1080 × 1920, the window icon, and the die skins (one
# 1024 × 1024 texture whose layout the die meshes know). The table themes draw the city of the day picture.
set(LUDO_PARTS_backgrounds ${LUDO_ASSETS}/backgrounds/city_day.svg)
foreach(folder backgrounds icons dice)
  file(GLOB drawings CONFIGURE_DEPENDS ${LUDO_ASSETS}/${folder}/*.svg)
  foreach(svg IN LISTS drawings)
    get_filename_component(stem ${svg} NAME_WE)
    ludo_render_svg(${svg} ${LUDO_SHARE}/${folder}/${stem}.png 1 ${LUDO_PARTS_${folder}})
    list(APPEND LUDO_BAKED_FILES ${LUDO_SHARE}/${folder}/${stem}.png)
  endforeach()
endforeach()

# Sound: scores through FluidSynth, shaped noise through our own generator. Every clip is mono; effects keep
# 48 kHz, and music, which is most of the sound by far, is rendered at 24 kHz (the mixer resamples), so the
# baked folder stays small enough to ship.
set(LUDO_SCORE_FORMAT_music --rate 24000 --mono)
set(LUDO_SCORE_FORMAT_sfx --mono)
foreach(kind music sfx)
  file(GLOB scores CONFIGURE_DEPENDS ${LUDO_ASSETS}/audio/${kind}/*.score)
  foreach(score IN LISTS scores)
    # A score that lists takes ("variant NAME SEMITONES") bakes one clip per take, else one named after it.
    get_filename_component(stem ${score} NAME_WE)
    file(STRINGS ${score} takes REGEX "^[ \t]*variant[ \t]")
    set(clips)
    foreach(take IN LISTS takes)
      string(REGEX REPLACE "^[ \t]*variant[ \t]+([^ \t]+).*" "\\1" name "${take}")
      list(APPEND clips ${name})
    endforeach()
    if(NOT clips)
      set(clips ${stem})
    endif()
    set(wavs)
    foreach(clip IN LISTS clips)
      list(APPEND wavs ${LUDO_SHARE}/audio/${kind}/${clip}.wav)
    endforeach()
    if(takes)
      # Every take of the score in one run of the synthesiser.
      set(destination --takes-into ${LUDO_SHARE}/audio/${kind})
    else()
      set(destination --out ${wavs})
    endif()
    add_custom_command(
      OUTPUT ${wavs}
      BYPRODUCTS ${LUDO_BAKE}/audio/${stem}.mid
      COMMAND ${CMAKE_COMMAND} -E make_directory ${LUDO_BAKE}/audio
      COMMAND ludo-score ${score} ${destination} ${LUDO_SCORE_FORMAT_${kind}} --midi ${LUDO_BAKE}/audio/${stem}.mid
              --fluidsynth ${LUDO_FLUIDSYNTH} --soundfont ${LUDO_SOUNDFONT}
      DEPENDS ludo-score ${score}
      COMMENT "Playing score ${stem}"
      VERBATIM)
    list(APPEND LUDO_BAKED_FILES ${wavs})
  endforeach()
  file(GLOB recipes CONFIGURE_DEPENDS ${LUDO_ASSETS}/audio/${kind}/*.noise)
  foreach(recipe IN LISTS recipes)
    get_filename_component(stem ${recipe} NAME_WE)
    set(wav ${LUDO_SHARE}/audio/${kind}/${stem}.wav)
    add_custom_command(
      OUTPUT ${wav}
      COMMAND ludo-noise ${recipe} --out ${wav}
      DEPENDS ludo-noise ${recipe}
      COMMENT "Shaping noise ${stem}"
      VERBATIM)
    list(APPEND LUDO_BAKED_FILES ${wav})
  endforeach()
endforeach()

# Fonts, copied from their packages: Quicksand Bold first, Noto Sans and Noto Sans Arabic behind it, and the
# icon font.
set(LUDO_FONTS
    "Quicksand-Bold.ttf|/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf|fonts-quicksand"
    "NotoSans-Regular.ttf|/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf|fonts-noto-core"
    "NotoSans-Bold.ttf|/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf|fonts-noto-core"
    "NotoSansArabic-Regular.ttf|/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf|fonts-noto-core"
    "NotoSansArabic-Bold.ttf|/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf|fonts-noto-core"
    "FontAwesome.ttf|/usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf|fonts-font-awesome")
foreach(entry IN LISTS LUDO_FONTS)
  string(REPLACE "|" ";" parts ${entry})
  list(GET parts 0 name)
  list(GET parts 1 source)
  list(GET parts 2 package)
  if(NOT EXISTS ${source})
    message(FATAL_ERROR "Missing font ${source}: install ${package}")
  endif()
  add_custom_command(
    OUTPUT ${LUDO_SHARE}/fonts/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LUDO_SHARE}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${LUDO_SHARE}/fonts/${name}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND LUDO_BAKED_FILES ${LUDO_SHARE}/fonts/${name})
endforeach()

# The localisation texts, as written.
file(GLOB LUDO_TEXTS CONFIGURE_DEPENDS ${LUDO_ASSETS}/Localization/*.txt)
foreach(text IN LISTS LUDO_TEXTS)
  get_filename_component(name ${text} NAME)
  add_custom_command(
    OUTPUT ${LUDO_SHARE}/Localization/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LUDO_SHARE}/Localization
    COMMAND ${CMAKE_COMMAND} -E copy ${text} ${LUDO_SHARE}/Localization/${name}
    DEPENDS ${text}
    VERBATIM)
  list(APPEND LUDO_BAKED_FILES ${LUDO_SHARE}/Localization/${name})
endforeach()

# The emotes' frames and the running figure's: drawn by ludo-emote-frames from the game's key-frame table,
# rendered and packed into the atlases emotes_atlas and kavrex_running.
add_custom_command(
  OUTPUT ${LUDO_SHARE}/atlases/emotes_atlas.json ${LUDO_SHARE}/atlases/kavrex_running.json
  BYPRODUCTS ${LUDO_SHARE}/atlases/emotes_atlas_0.png ${LUDO_SHARE}/atlases/emotes_atlas_1.png
             ${LUDO_SHARE}/atlases/kavrex_running_0.png
  COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:ludo-emote-frames> -DRSVG=${LUDO_RSVG_CONVERT}
          -DPACKER=$<TARGET_FILE:ludo-atlas-pack> -DWORK=${LUDO_BAKE}/emotes -DOUT=${LUDO_SHARE}/atlases -P
          ${PROJECT_SOURCE_DIR}/cmake/bake_emotes.cmake
  DEPENDS ludo-emote-frames ludo-atlas-pack ${PROJECT_SOURCE_DIR}/cmake/bake_emotes.cmake
          ${PROJECT_SOURCE_DIR}/src/ui/emotes/emote_steps.h
  COMMENT "Drawing and packing the emote frames"
  VERBATIM)
list(APPEND LUDO_BAKED_FILES ${LUDO_SHARE}/atlases/emotes_atlas.json ${LUDO_SHARE}/atlases/kavrex_running.json)

add_custom_target(ludo_assets ALL DEPENDS ${LUDO_BAKED_FILES})

# What loads the baked files waits for them.
foreach(target ludo ludo-tour ludo_engine_tests ludo_core_tests ludo_ui_tests ludo_app_tests ludo_gameplay_tests)
  if(TARGET ${target})
    add_dependencies(${target} ludo_assets)
  endif()
endforeach()
