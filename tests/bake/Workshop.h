/*
 * Gives each test its own temporary content, assets and cache folders, with helpers that write
 * sources and bake them.
 */
#pragma once

#include "../server/support/TempFolder.h"
#include "bake/Baker.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pipwall::bake {

/// A content folder of the test's own.
class Workshop : public testing::Test {
protected:
    Workshop() { write("settings.json", R"({"textureKey": "000102030405060708090a0b0c0d0e0f"})"); }

    void write(const std::string& source, const std::string& text) { writeFile(folders.content / source, text); }
    void writeArt(const std::string& source, const std::string& body) { write(source, "<art>\n" + body + "</art>"); }

    BakeReport run()
    {
        std::ostringstream progress;
        return bake(folders, progress);
    }

    // Declared before folders, whose paths are built from it.
    server::TempFolder root;
    Folders folders{root.path() + "/content", root.path() + "/assets", root.path() + "/cache"};
};

} // namespace pipwall::bake
