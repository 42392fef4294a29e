// Reads the top level of an art source: its definitions go into a library, its pictures into a catalogue.
#pragma once

#include "art/Catalogue.h"
#include "art/Library.h"

namespace bake {

class ArtReader {
public:
    // Without a catalogue, only the definitions are read.
    ArtReader(std::string sourceFolder, Library& library, Catalogue* catalogue, int importDepth = 0)
        : sourceFolder_(std::move(sourceFolder)), library_(library), catalogue_(catalogue),
          importDepth_(importDepth) {}

    void read(const std::string& path);

private:
    void readChildren(const Element& parent, Scope& scope, Sheet* sheet);
    bool readDefinition(const Element& element, const Scope& scope);
    void readContent(const Element& element, const Scope& scope, Sheet* sheet);
    void import(const std::string& path);
    void readSheet(const Element& element, const Scope& scope);
    void readLanguages(const Element& element, const Scope& scope, Sheet* sheet);
    void readFont(const Element& element, const Scope& scope);
    Picture readPicture(const Element& element, const Scope& scope);
    Picture readStrip(const Element& element, const Scope& scope);
    // An <svg> element that shows the children of the source on a canvas of this size.
    Element canvas(const Element& source, const Scope& scope, int width, int height, const std::string& ids);
    Picture finish(std::string name, Element svg, const Scope& scope, bool cropped) const;

    std::string sourceFolder_;
    Library& library_;
    Catalogue* catalogue_;
    int importDepth_;
    std::string path_;
};

} // namespace bake
