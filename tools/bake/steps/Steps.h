#pragma once

#include "bake/Job.h"
#include "bake/art/Art.h"
#include "bake/image/Atlas.h"

namespace pipwall::bake {

// Each step adds its jobs. Planning happens on every bake, so the slow work belongs in the jobs.

void planTables(const Path& content, Jobs& jobs);

/// The server's tables, shaders, particles and settings, which ship as they are written.
void planCopies(const Path& content, Jobs& jobs);

/// The sheets, and the pictures that are files of their own.
void planPictures(const Path& content, const Art& art, Jobs& jobs);

/// The text font and the bitmap fonts.
void planFonts(const Path& content, const Art& art, Jobs& jobs);

void planSkeletons(const Art& art, Jobs& jobs);

void planSounds(const Path& content, Jobs& jobs);

/// A job that ships the bytes under the name.
Job copyJob(const std::string& name, const Path& source, const std::string& bytes);

/// The sheet file `name` and its pages, "<pagePrefix>_0.png" and so on.
std::vector<Output> sheetOutputs(const std::string& name, const std::string& pagePrefix,
                                 const std::vector<std::string>& frames, const std::vector<Image>& images);

} // namespace pipwall::bake
