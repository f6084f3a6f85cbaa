/*
 * Runs a scripted session of a game twice and compares the checksums of the frames it presents,
 * with recording on the back surface as the one difference. Play puts the random seed, clock,
 * profile and back surface into the same state before each run, then builds the screen, hands it
 * to the script and returns the checksums in order. Anything left over from the first run could
 * make the second differ for a reason other than the painting.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fakes/program_folder.h"
#include "framework/shell_values.h"
#include "games/breakout.h"
#include "games/breakout_files.h"
#include "games/house.h"
#include "games/house_files.h"

// The program paints a frame only where it differs from the one before. Played the same way
// twice on the same clock and seed, once like that and once painting every frame whole, a
// screen must show exactly the same frames.
namespace {

using State = CGameBase::TrialState;

// Keeps a checksum of every frame shown.
class CChecksumPresenter : public platform::IPresenter {
public:
    // The list of changed rectangles is ignored: the whole frame is summed, so a stale area
    // outside them shows up too.
    void Present(const platform::CPicture& frame, const std::vector<platform::SRect>&) override
    {
        cairo_surface_t* surface = frame.Native();
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        uint64_t hash = 1469598103934665603ull;
        for (int y = 0; y < frame.Height(); ++y) {
            // Rows are stepped by the stride, which may be longer than the pixels; only the four
            // bytes of each pixel are summed, never the padding.
            const unsigned char* row = data + static_cast<ptrdiff_t>(y) * stride;
            for (int x = 0; x < frame.Width() * 4; ++x) {
                // Multiplying after each byte makes the sum depend on the order of the bytes.
                // Overflow simply wraps in unsigned arithmetic.
                hash = (hash ^ row[x]) * 1099511628211ull;
            }
        }
        // One entry per Present call, so comparing two lists also compares the number of frames.
        shown.push_back(hash);
    }
    std::vector<uint64_t> shown;
};

class RecordedScreens : public ProgramFolder {
protected:
    void SetUp() override
    {
        ProgramFolder::SetUp();
        debugMode = 0;
        g_fullFrameRate = 0;
    }
    void TearDown() override
    {
        ProgramFolder::TearDown();
        // The flag is global and outlives the fixture, so it is put back for tests that follow.
        g_fullFrameRate = 0;
    }

    template <typename Game>
    std::vector<uint64_t> Play(bool recorded,
                               const std::function<void(Game&, CTestPlayer&)>& script)
    {
        services.random.Seed(12345);
        services.clock.micros = 0;
        // A new profile for each run, since playing can change points and spans.
        auto child = std::make_unique<CProfile>();
        child->name = L"Kim";
        child->level = L"1";
        child->roundsPerDay = 8;
        child->options.introMusic = 1;
        child->gameDays[SCREEN_HOUSE] = 3;
        child->rewardPoints = 240;
        // Clearing with recording off gives both runs the same opaque black picture to start from.
        backSurface.SetRecording(false);
        backSurface.Clear(0xff000000);
        backSurface.SetRecording(recorded);
        CChecksumPresenter presenter;
        platform::CSurface shown(presenter);
        {
            // The screen lives only in this block and is gone before the profile, presenter and
            // surface it was given.
            auto screen = std::make_unique<Game>();
            screen->SetWindow(&window);
            window.screen = screen.get();
            screen->Init(&backSurface, &shown, &backBitmap, child.get());
            CTestPlayer testPlayer(*screen, services.clock);
            script(*screen, testPlayer);
            // Cleared first, so the window never points to a destroyed screen.
            window.screen = nullptr;
        }
        backSurface.SetRecording(false);
        return presenter.shown;
    }
};

TEST_F(RecordedScreens, HouseShowsTheSameFramesThroughARightAndAWrongTrial)
{
    WriteHouseFiles(folder);
    const auto script = [](CHouse& house, CTestPlayer& test) {
        for (const bool right : {true, false}) {
            test.ClickCentre(house.StartButton());
            ASSERT_TRUE(test.RunUntilState(State::Answering));
            test.RunUntil([] { return false; }, 1.0);  // the windows open
            ASSERT_TRUE(test.Answer(right));
            ASSERT_TRUE(test.RunUntilState(State::Idle));
        }
    };
    const std::vector<uint64_t> whole = Play<CHouse>(false, script);
    const std::vector<uint64_t> recorded = Play<CHouse>(true, script);
    // Two empty or cut-short lists would also be equal; this makes sure that the script really
    // played.
    ASSERT_GT(whole.size(), 100u);
    EXPECT_EQ(recorded, whole);
}

TEST_F(RecordedScreens, TheRewardGameShowsTheSameFramesWithTheBallInPlay)
{
    WriteBreakoutFiles(folder);
    const auto script = [](CBreakOut& breakout, CTestPlayer& test) {
        test.Frame();
        test.Click(400, 300);
        // A failure here ends only the script, not the test around it.
        ASSERT_EQ(breakout.CurrentTrialState(), CBreakOut::Playing);
        // Long enough for the ball to reach the bricks and come back past the pad.
        test.RunUntil([] { return false; }, 4.0);
    };
    const std::vector<uint64_t> whole = Play<CBreakOut>(false, script);
    const std::vector<uint64_t> recorded = Play<CBreakOut>(true, script);
    ASSERT_GT(whole.size(), 50u);
    EXPECT_EQ(recorded, whole);
}

}  // namespace
