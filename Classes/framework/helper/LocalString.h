// Every text that the player reads comes from here.
#pragma once

#include <string>

// The text of a key in the player's language, or the key itself when there is none.
const char* getLocalString(const char* key);
std::string getLocalString(const std::string& key);
