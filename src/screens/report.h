#pragma once

#include <filesystem>
#include <string>

#include "platform/pdf_document.h"
#include "profiles/results.h"

class COptions;

// The one-page training report for parents and teachers: who trained and when, for every game
// where its longest sequences started and how far they got, with a small chart of the days,
// and the number tests taken. In the language of texts.
namespace report {

// The page: its size and the printable area's top-left corner (the printer's margins; none
// for a file).
struct SPage {
    platform::SPageSize size = platform::kA4;
    double left = 0;
    double top = 0;
};

// Writes the report as a one-page PDF file at path; picture is the profile's picture (a
// program path; a missing one is left out). False when the file could not be written.
bool Write(const results::SProfileResults& results, const COptions& texts,
           const std::wstring& picture, const std::filesystem::path& path, const SPage& page);

// Saves the report as a file of its own at path, on the locale's paper, replacing any file
// there whole or not at all. False when it could not be written.
bool Save(const results::SProfileResults& results, const COptions& texts,
          const std::wstring& picture, const std::filesystem::path& path);

// The profile's picture, or the default picture when it has none of its own.
std::wstring PictureOf(const std::wstring& profileBasePath);

}  // namespace report
