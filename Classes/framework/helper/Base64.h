// Base64 with the standard alphabet and "=" padding (RFC 4648). It disguises a value; it does not protect it.
#pragma once

#include <string>
#include <string_view>

std::string veskSaveData(const void* bytes, unsigned count);
// Decodes up to the first "=" or other character outside the alphabet.
std::string veskParseData(std::string_view text);
