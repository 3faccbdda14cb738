#pragma once

#include "Target.h"
#include "server_support/TempFolder.h"

namespace pipwall::fuzz {

/// In memory where the system allows, because the server waits for the disk on every request.
server::TempFolder makeScratchFolder();

/// A folder in which one input at a time stands in for an asset. The client finds it before the package, as it would
/// a download; for the server it holds all the tables.
class ScratchAssets {
public:
    ScratchAssets();

    const std::string& path() const { return _folder.path(); }
    /// The assets of one folder that have the extension, as they are.
    std::vector<Input> inputs(const std::string& folder, const std::string& extension) const;
    /// Puts back the asset that the last input stood in for.
    void substitute(const Input& input);

private:
    void write(const Input& file) const;

    server::TempFolder _folder = makeScratchFolder();
    Input _replaced;
};

} // namespace pipwall::fuzz
