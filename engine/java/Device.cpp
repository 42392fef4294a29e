/*
 * Turns each request into a static call on one Java class, through whichever Java part is
 * installed; with none, the actions do nothing and the codes are empty.
 */
#include "engine/java/Device.h"

#include "engine/java/Java.h"

namespace engine {

namespace {

// Text such as "en_US" gives "en". A missing method gives empty text, which substr(0, 2) leaves
// empty.
std::string twoLetterCode(const char* method) {
    return java().ask<std::string>({Device::kJavaClass, method, "()Ljava/lang/String;"}).substr(0, 2);
}

} // namespace

std::string Device::language() {
    return twoLetterCode("getCurrentLanguage");
}

std::string Device::country() {
    return twoLetterCode("getCurrentCountry");
}

void Device::vibrate(float seconds) {
    java().call({kJavaClass, "vibrate", "(F)V", {seconds}});
}

void Device::showAlert(std::string_view title, std::string_view message) {
    java().call({kJavaClass,
                 "showAlert",
                 "(Ljava/lang/String;Ljava/lang/String;)V",
                 {std::string(title), std::string(message)}});
}

void Device::setKeyboardVisible(bool visible) {
    java().call({kJavaClass, "setKeyboardVisible", "(Z)V", {visible}});
}

} // namespace engine
