#include "framework/helper/LocalString.h"

#include "framework/helper/CStrinCfg.h"

const char* getLocalString(const char* key) {
    return (*CStrinCfg::getInstance())[key];
}

std::string getLocalString(const std::string& key) {
    return getLocalString(key.c_str());
}
