// The texts of every language. All languages hold the same keys, with the same placeholders.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

class Package;
class Problems;

class StringTables {
public:
    // The translated languages, then those whose devices ask for pictures of their own name and get
    // the English lettering.
    static std::vector<std::string> pictureLanguages();
    // The tag of the language that those pictures are written in. It chooses among the forms of a letter.
    static const std::string& localeOf(const std::string& language);

    void load(const std::string& source, Problems& problems);
    void write(Package& package) const;

    bool has(const std::string& key) const;
    // Throws when there is no such key.
    const std::string& text(const std::string& language, const std::string& key) const;

private:
    using Table = std::map<std::string, std::string>;

    std::map<std::string, Table> tables_;
};

} // namespace bake
