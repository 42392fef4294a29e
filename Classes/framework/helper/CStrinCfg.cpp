#include "framework/helper/CStrinCfg.h"

#include "engine/core/Instance.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <tinyxml2.h>

using namespace engine;

CStrinCfg* CStrinCfg::getInstance() {
    return instance<CStrinCfg>();
}

CStrinCfg::CStrinCfg() : file_("config/strMap.xml") {
    loadString();
}

void CStrinCfg::loadString() {
    const std::string text = files().readText(file_);
    tinyxml2::XMLDocument document;
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS) {
        logError("%s is missing or is not XML", file_.c_str());
        return;
    }
    const auto* item =
        tinyxml2::XMLHandle(document).FirstChildElement("string").FirstChildElement("item").ToElement();
    for (; item; item = item->NextSiblingElement()) {
        const char* key = item->Attribute("key");
        const char* value = item->Attribute("value");
        if (key && value)
            texts_[key] = value;
    }
}

const char* CStrinCfg::operator[](const char* key) const {
    const auto found = texts_.find(key);
    if (found != texts_.end())
        return found->second.c_str();
    reportMissing(key);
    return key;
}
