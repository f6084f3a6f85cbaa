/*
 * Plays rounds in which a spoken series of letters and numbers must be clicked back sorted by
 * pile. NextTrial draws the series into two parallel lists, sequence for the block index and sides
 * for the pile; SaySeries speaks it one item at a time and then rearranges both lists into the
 * answer order. From there the base class judges clicks by asking AnswerObjectId, which joins the
 * two lists into one object id. The lists must therefore be changed together, and maxSpan must be
 * set before the run starts, since it limits both the series and the blocks in play.
 */
#include "games/blocks.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "media/shuffle_list.inl"
#include "platform/services.h"
#include "profiles/profile.h"

namespace {

constexpr int kGameId = SCREEN_BLOCKS;
constexpr wchar_t kGameName[] = L"blocks";
constexpr int kBoxWidth = 45;
constexpr int kBoxHeight = 25;
constexpr platform::Argb kLabelColour = 0xff000000;
constexpr uint32_t kNextItemMs = 1500;
constexpr uint32_t kLastItemMs = 1800;
constexpr int kFeedbackMs = 2000;

struct SPoint {
    int x, y;
};
// The top-left corners of the label boxes, as the pile pictures show the blocks.
constexpr std::array<SPoint, CBlocks::kBlocks> kLetterBoxes = {{{230, 175},
                                                                {295, 157},
                                                                {364, 152},
                                                                {211, 223},
                                                                {284, 217},
                                                                {354, 207},
                                                                {201, 283},
                                                                {270, 283},
                                                                {337, 273}}};
constexpr std::array<SPoint, CBlocks::kBlocks> kNumberBoxes = {{{509, 151},
                                                                {573, 158},
                                                                {638, 172},
                                                                {521, 207},
                                                                {591, 217},
                                                                {656, 225},
                                                                {539, 255},
                                                                {596, 283},
                                                                {656, 288}}};
// The six-block piles of level 1 stand lower, the number pile a little to the left; the
// blocks that are not in play are put off the screen.
constexpr int kLevelOneDown = 30;
constexpr int kLevelOneNumbersLeft = 9;
constexpr int kOffScreenX = -200;

// No two blocks two places apart in the shuffled list may be neighbours (block indices that
// differ by one): the series then never says neighbouring letters or numbers in a row.
bool TwoApartRuleHolds(const std::vector<int>& list)
{
    // A list starting 0, 4, 1 fails because 0 and 1 are two apart and neighbours. Adding 2 to k,
    // instead of taking 2 off the unsigned size, keeps lists shorter than two from wrapping.
    for (size_t k = 0; k + 2 < list.size(); ++k) {
        if (std::abs(list[k] - list[k + 2]) == 1) {
            return false;
        }
    }
    return true;
}

}  // namespace

CBlocks::CBlocks()
{
    screenId = kGameId;
}

CBlocks::~CBlocks() = default;

int CBlocks::Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
                  platform::CPicture* bitmap, CProfile* currentProfile)
{
    StoreContext(backSurface, windowSurface, bitmap, currentProfile);
    answerNavigator.SetWindow(window);

    // Playing without a profile follows level 1: six blocks per pile and series of at most six.
    const bool levelOne = !profile || profile->level == L"1";
    background.AddFrame(
        gfxFolder + (levelOne ? L"blocks\\background1.jpg" : L"blocks\\background0.jpg"),
        backGraphics, true, 0);
    maxSpan = levelOne ? kLevelOneBlocks : kBlocks;
    for (int i = 0; i < kBlocks; ++i) {
        for (const Side side : {Letter, Number}) {
            CSprite& block = side == Letter ? letterBlocks[static_cast<size_t>(i)]
                                            : numberBlocks[static_cast<size_t>(i)];
            // The tag is the object id that AnswerObjectId must produce: letter block 2 has 2,
            // number block 2 has 11. All nine blocks of a pile are set up on level 1 too, because
            // Update and Draw go through all of them.
            block.tag = side * kBlocks + i;
            block.SetTarget(backGraphics);
            block.SetSize(kBoxWidth, kBoxHeight);
            block.SetFont(20, platform::FontStyleBold);
            block.SetTextColour(kLabelColour);
            if (side == Letter) {
                block.SetText(kLetters[static_cast<size_t>(i)]);
            } else {
                block.SetTextNumber(i + 1);
            }
        }
    }
    // Comes after the labels are set, as it centres each text on its block.
    PlaceBlocks(levelOne);

    LoadGameSounds(kGameName, true, true);
    const std::wstring language = profile ? profile->options.GetLanguage() : L"english";
    letterVoices.OpenAll(L"speech\\" + language + L"\\letters\\*.wav");

    // Sets the span, within the maxSpan chosen above, that the first NextTrial in FinishGameInit
    // needs.
    StartGameRun(kMinSpan, maxSpan);

    FinishGameInit();
    return 1;
}

// On level 1 the first letter box moves from 230, 175 to 230, 205 and the first number box from
// 509, 151 to 500, 181, to match the lower piles in that background picture.
void CBlocks::PlaceBlocks(bool levelOne)
{
    for (int i = 0; i < kBlocks; ++i) {
        const SPoint letter = kLetterBoxes[static_cast<size_t>(i)];
        const SPoint number = kNumberBoxes[static_cast<size_t>(i)];
        CSprite& letterBlock = letterBlocks[static_cast<size_t>(i)];
        CSprite& numberBlock = numberBlocks[static_cast<size_t>(i)];
        if (!levelOne) {
            letterBlock.SetPosition(static_cast<float>(letter.x), static_cast<float>(letter.y));
            numberBlock.SetPosition(static_cast<float>(number.x), static_cast<float>(number.y));
        } else if (i < kLevelOneBlocks) {
            letterBlock.SetPosition(static_cast<float>(letter.x),
                                    static_cast<float>(letter.y + kLevelOneDown));
            numberBlock.SetPosition(static_cast<float>(number.x - kLevelOneNumbersLeft),
                                    static_cast<float>(number.y + kLevelOneDown));
        } else {
            // These blocks are still drawn, but at -200 and 45 wide they end at -155, out of
            // sight. NextTrial keeps them out of the answer navigator as well.
            letterBlock.SetPosition(kOffScreenX, static_cast<float>(letter.y));
            numberBlock.SetPosition(kOffScreenX, static_cast<float>(number.y));
        }
        letterBlock.CentreTextOnSprite();
        numberBlock.CentreTextOnSprite();
    }
}

int CBlocks::Update()
{
    CGameBase::Update();
    startButton.Animate();
    for (int i = 0; i < kBlocks; ++i) {
        letterBlocks[static_cast<size_t>(i)].Animate();
        numberBlocks[static_cast<size_t>(i)].Animate();
    }
    correctMarker.Animate();
    RunTrialStates([this] { SaySeries(); }, [] {});
    return nextScreen;
}

// Does one step per call and returns at once until the deadline has passed. Each due call speaks
// one item, from the itemIndex of 0 that NextTrial left; the call after the last item forms the
// answer and opens the answer phase.
void CBlocks::SaySeries()
{
    const uint32_t now = Now();
    if (now <= deadline) {
        return;
    }
    const int count = static_cast<int>(sequence.size());
    if (itemIndex < count) {
        const int block = sequence[static_cast<size_t>(itemIndex)];
        if (sides[static_cast<size_t>(itemIndex)] == Letter) {
            letterVoices.Play(block);
        } else {
            // The number clips are by number, and number block i carries i + 1.
            numberVoices.Play(block + 1);
        }
        itemIndex += 1;
        // The last item gets 1800 ms instead of 1500, so that its clip is not followed too closely
        // by the prompt.
        deadline = now + (itemIndex < count ? kNextItemMs : kLastItemMs);
        return;
    }
    // The answer: all letters in the said order, then all numbers in the said order. The
    // direction only chooses the instruction; the order is the same both ways.
    std::vector<int> letters;
    // Both lists are filled before the sequence is overwritten. Indices 1, 5, 3, 0, said as
    // letter, number, letter, number, split into letters 1, 3 and numbers 5, 0; the sequence
    // becomes 1, 3, 5, 0 and the expected ids are 1, 3, 14, 9.
    std::vector<int> numbers;
    for (int k = 0; k < count; ++k) {
        (sides[static_cast<size_t>(k)] == Letter ? letters : numbers)
            .push_back(sequence[static_cast<size_t>(k)]);
    }
    sequence = letters;
    sequence.insert(sequence.end(), numbers.begin(), numbers.end());
    // The piles are rewritten to match the rearranged sequence: first as many Letter entries as
    // there are letters, then Number up to the full length.
    sides.assign(letters.size(), Letter);
    sides.resize(sequence.size(), Number);
    // AsPresented keeps the base class from reversing this order in a backward run.
    OpenAnswerPhase(AnswerOrder::AsPresented);
}

int CBlocks::Draw()
{
    background.Draw();
    for (int i = 0; i < kBlocks; ++i) {
        for (CSprite* block :
             {&letterBlocks[static_cast<size_t>(i)], &numberBlocks[static_cast<size_t>(i)]}) {
            block->Draw();
            block->DrawText();
        }
    }
    DrawInterface();
    CGameBase::Present();
    return 1;
}

int CBlocks::OnMouseDown(platform::WParam, platform::LParam lParam)
{
    // A block is right when its index and its pile are the expected ones: the right index
    // on the other pile is a wrong answer.
    HandleLabelledAnswerClick(lParam, kFeedbackMs);
    return 1;
}

void CBlocks::UpdateHover()
{
    CGameBase::UpdateHover();
    HandOverShown(letterBlocks);
    HandOverShown(numberBlocks);
}

// The base class's judging goes through this override, so the id has to equal the tag given in
// Init: index 5 on the number pile is 1 * 9 + 5 = 14. Past the end of either list it is -1, which
// no block carries.
int CBlocks::AnswerObjectId(size_t k) const
{
    if (k >= sequence.size() || k >= sides.size()) {
        return -1;
    }
    return sides[k] * kBlocks + sequence[k];
}

void CBlocks::NextTrial()
{
    // When the run is over, the state is already GameOver and no further series may be drawn.
    if (!BeginNextRound()) {
        return;
    }
    sequence.clear();
    sides.clear();
    // The rule is checked over the whole list, not only over the part the series uses.
    shuffled.resize(static_cast<size_t>(maxSpan));
    std::iota(shuffled.begin(), shuffled.end(), 0);
    // Shuffles again until the rule holds. This can end for six and for nine blocks, because the
    // plain order 0, 1, 2, ... already passes: its entries two apart differ by 2.
    do {
        ShuffleList(shuffled);
    } while (!TwoApartRuleHolds(shuffled));
    // Even places are letters, odd places numbers, so span 5 gives three letters and two numbers.
    // The indices come from one shuffled list, so a letter and a number in the same series never
    // share an index. The second bound keeps k inside that list.
    for (int k = 0; k < span && k < maxSpan; ++k) {
        sequence.push_back(shuffled[static_cast<size_t>(k)]);
        sides.push_back(k % 2 == 0 ? Letter : Number);
    }
    // Takes back the tint that right clicks left on the blocks.
    for (int i = 0; i < kBlocks; ++i) {
        letterBlocks[static_cast<size_t>(i)].SetTextColour(kLabelColour);
        numberBlocks[static_cast<size_t>(i)].SetTextColour(kLabelColour);
    }
    // Every block in play on both piles can be clicked, not just those in the series; otherwise
    // the choice would give the answer away.
    answerNavigator.Clear();
    for (int i = 0; i < maxSpan; ++i) {
        answerNavigator.Add(&letterBlocks[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < maxSpan; ++i) {
        answerNavigator.Add(&numberBlocks[static_cast<size_t>(i)]);
    }
    itemIndex = 0;
}

void CBlocks::OnTrialCorrect()
{
    // The span stops at maxSpan, 6 or 9, since the shuffled list has no more blocks to offer.
    CountCorrectTrial([this] { span = std::min(span + 1, maxSpan); });
}

void CBlocks::OnTrialWrong()
{
    CountWrongTrial(kMinSpan);
}
