// The string table: config/strMap.xml, with the language's file laid over it. It only grows; a later file
// overrides the keys it repeats, and a file that cannot be read adds nothing.
#pragma once

#include <functional>
#include <map>
#include <string>

class CStrinCfg {
public:
    static CStrinCfg* getInstance();

    CStrinCfg();

    void setStringFile(std::string file) { file_ = std::move(file); }
    void loadString();

    // The key itself when the table lacks it. A text is good until the next load.
    const char* operator[](const char* key) const;

private:
    std::string file_;
    std::map<std::string, std::string, std::less<>> texts_;
};
