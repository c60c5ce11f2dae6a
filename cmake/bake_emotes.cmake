# Run by the asset build as a script: draws the emote and running-figure frames (ludo-emote-frames), renders
# each drawing with rsvg-convert and packs the two atlases. The frames' names come from the game's own table,
# so the list of drawings is only known once the generator has run.
#
#   cmake -DGENERATOR=... -DRSVG=... -DPACKER=... -DWORK=... -DOUT=... -P bake_emotes.cmake

foreach(var GENERATOR RSVG PACKER WORK OUT)
  if(NOT ${var})
    message(FATAL_ERROR "bake_emotes.cmake needs -D${var}=")
  endif()
endforeach()

# A folder of this run's own: two builds of the same tree may bake at once.
string(RANDOM LENGTH 8 run)
set(WORK ${WORK}/${run})
execute_process(COMMAND ${GENERATOR} --emotes ${WORK}/emotes_atlas --running ${WORK}/kavrex_running
                COMMAND_ERROR_IS_FATAL ANY)
foreach(atlas emotes_atlas kavrex_running)
  file(GLOB drawings ${WORK}/${atlas}/*.svg)
  list(SORT drawings)
  set(pngs)
  foreach(svg IN LISTS drawings)
    string(REGEX REPLACE "\\.svg$" ".png" png ${svg})
    execute_process(COMMAND ${RSVG} --output ${png} ${svg} COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND pngs ${png})
  endforeach()
  execute_process(COMMAND ${PACKER} --name ${atlas} --out ${OUT} ${pngs} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE_RECURSE ${WORK})
