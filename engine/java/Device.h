// What the engine's own Java class tells of the device and does on it.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Device {
public:
    static constexpr const char* kJavaClass = "org/orbix/engine/EngineBridge";

    // The first two characters, as written, of "getCurrentLanguage" and "getCurrentCountry".
    static std::string language();
    static std::string country();

    // Calls "vibrate" with the seconds, as a float.
    static void vibrate(float seconds);
    // Calls "showAlert": a message box of the system's.
    static void showAlert(std::string_view title, std::string_view message);
    // Calls "setKeyboardVisible". What is typed comes back through the stage.
    static void setKeyboardVisible(bool visible);
};

} // namespace engine
