#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/printer.h"

// Printing through a real CUPS server. tests/printing/cups_print_test.sh starts a private
// scheduler with a queue that writes its jobs to a file, and runs these cases with
// TAVLORA_PRINT_OUTPUT naming that file; without it they are skipped.
namespace {

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(CupsPrinting, OnePageWithThePictureEightBySixInchesTitledAfterTheProfile)
{
    const char* output = std::getenv("TAVLORA_PRINT_OUTPUT");
    if (!output) GTEST_SKIP() << "no private CUPS server (tests/printing/cups_print_test.sh)";
    platform::CCupsPrinter printer;
    std::wstring name;
    ASSERT_TRUE(printer.DefaultPrinterName(name));
    EXPECT_EQ(name, L"TavloraPDF");

    platform::CPicture picture(800, 600);
    platform::CSurface(picture).Clear(0xff3a8dde);
    ASSERT_TRUE(printer.PrintPicture(picture, L"Kim Åberg"));
    // The queue writes the job once the scheduler has run it.
    std::string pdf;
    for (int wait = 0; wait < 100 && pdf.find("%%EOF") == std::string::npos; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pdf = ReadAll(output);
    }
    ASSERT_NE(pdf.find("%%EOF"), std::string::npos) << "no job arrived at " << output;
    // The job reached the printer as the PDF page; the script checks the page with poppler's
    // tools.
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
}

}  // namespace

namespace {

TEST(CupsPrintingNoPrinter, WithoutADefaultPrinterNothingIsPrinted)
{
    if (!std::getenv("TAVLORA_PRINT_OUTPUT")) GTEST_SKIP() << "no private CUPS server";
    platform::CCupsPrinter printer;
    std::wstring name;
    EXPECT_FALSE(printer.DefaultPrinterName(name));
    platform::CPicture picture(800, 600);
    EXPECT_FALSE(printer.PrintPicture(picture, L"Kim"));
}

}  // namespace
