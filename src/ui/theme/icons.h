#pragma once
// The pictograms drawn with the icon font (FontAwesome, see fonts.h), by what they show. A label shows one by
// setting its font to the icon stack and its text to IconText(icon).

#include <array>
#include <string>

namespace ui {

enum class Icon : char32_t {
    Settings = 0xF013,
    Sound = 0xF028,
    SoundOff = 0xF026,
    SoundLow = 0xF027,  // effects only, no music
    Lock = 0xF023,
    Phone = 0xF10B,
    Shop = 0xF07A,
    Profile = 0xF007,
    Followers = 0xF0C0,
    AddFriend = 0xF234,
    Play = 0xF04B,
    Goals = 0xF005,
    Leaders = 0xF091,
    Back = 0xF053,
    Forward = 0xF054,
    Skip = 0xF04E,
    Chat = 0xF075,
    Microphone = 0xF130,
    MicrophoneOff = 0xF131,
    PowerUp = 0xF0E7,
    Stats = 0xF080,
    Signal = 0xF012,
    Wifi = 0xF1EB,
    Tick = 0xF00C,
    Close = 0xF00D,
    Question = 0xF128,
    Info = 0xF129,
    Warning = 0xF071,
    Plus = 0xF067,
    Cube = 0xF1B2,
    Magic = 0xF0D0,
    Bomb = 0xF1E2,
    Fire = 0xF06D,
    Home = 0xF015,
    Menu = 0xF0C9,
    Refresh = 0xF021,
    Share = 0xF1E0,
    Gift = 0xF06B,
    Video = 0xF03D,
    Mail = 0xF0E0,
    Bell = 0xF0F3,
    Heart = 0xF004,
    Smile = 0xF118,
    Language = 0xF0AC,
    LogOut = 0xF08B,
    Edit = 0xF040,
};

// Every icon, for the check that the icon font draws them all.
inline constexpr std::array<Icon, 46> AllIcons = {
    Icon::Settings,      Icon::Sound,    Icon::SoundOff,  Icon::SoundLow,  Icon::Lock, Icon::Phone,
    Icon::Shop,          Icon::Profile,  Icon::Followers, Icon::AddFriend, Icon::Play, Icon::Goals,
    Icon::Leaders,       Icon::Back,     Icon::Forward,   Icon::Skip,      Icon::Chat, Icon::Microphone,
    Icon::MicrophoneOff, Icon::PowerUp,  Icon::Stats,     Icon::Signal,    Icon::Wifi, Icon::Tick,
    Icon::Close,         Icon::Question, Icon::Info,      Icon::Warning,   Icon::Plus, Icon::Cube,
    Icon::Magic,         Icon::Bomb,     Icon::Fire,      Icon::Home,      Icon::Menu, Icon::Refresh,
    Icon::Share,         Icon::Gift,     Icon::Video,     Icon::Mail,      Icon::Bell, Icon::Heart,
    Icon::Smile,         Icon::Language, Icon::LogOut,    Icon::Edit,
};

// The icon as UTF-8 text (the font's code points lie in the private use area, three bytes each).
inline std::string IconText(Icon icon) {
    const auto c = static_cast<char32_t>(icon);
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

}  // namespace ui
