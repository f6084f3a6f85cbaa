#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/game_base.h"
#include "media/key_navigator.h"
#include "media/sprite.h"

// The login screen: the profiles of the profile folder as a paged list of pictures with
// names. The user picks one and starts the training with it, or creates, deletes or exports
// profiles, changes a profile's picture, opens the number test or quits.
class CLogin final : public CGameBase {
public:
    static constexpr int kPageSize = 5;

    CLogin();

    int Init(platform::CSurface* backSurface, platform::CSurface* windowSurface,
             platform::CPicture* bitmap, CProfile* currentProfile) override;
    int Update() override;
    int Draw() override;
    int OnMouseMove(platform::WParam wParam, platform::LParam lParam) override;
    int OnMouseDown(platform::WParam wParam, platform::LParam lParam) override;
    int OnKeyDown(int virtualKey, int unused, platform::LParam lParam) override;
    void NextTrial() override {}

    // What the tests look at.
    int Page() const { return page; }
    int EntryCount() const { return static_cast<int>(entries.size()); }
    const CSprite& Entry(int i) const { return *entries[static_cast<size_t>(i)]; }
    const CSprite& ActionButton(int k) const { return actionButtons[static_cast<size_t>(k)]; }
    const CSprite& PageUpButton() const { return pageUp; }
    const CSprite& PageDownButton() const { return pageDown; }
    const CSprite& QuitButton() const { return quitButton; }
    const CSprite& ExportButton() const { return exportButton; }
    const CSprite& Marker() const { return marker; }

private:
    void FillList();
    std::unique_ptr<CSprite> MakeEntry(const std::wstring& name);
    void GiveName(CSprite& entry, const std::wstring& name);
    void LayOutList();
    // Makes the entry the selected profile and puts the marker on it.
    void Select(const CSprite& entry);
    void SelectByName(const std::wstring& name);
    void StartSelected();
    void DeleteSelected();
    void ChoosePicture();
    // Says why the built-in profiles are neither deleted nor given a picture.
    void ExplainBuiltIn();
    // Exports every profile and says how many went where.
    void ExportAndConfirm();

    CSprite backdrop;
    CSprite windowSprite;
    std::array<CSprite, 5> actionButtons;
    CSprite pageUp;
    CSprite pageDown;
    CSprite quitButton;
    CSprite exportButton;
    CSprite marker;
    std::vector<std::unique_ptr<CSprite>> entries;
    int page = 0;
    CKeyNavigator navigator;
};
