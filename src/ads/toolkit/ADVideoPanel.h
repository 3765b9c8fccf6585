#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ads/AdDefine.h"
#include "ui/lists/IUListItemView.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

namespace Engine {
class Button;
class Text;
}  // namespace Engine
class AdHandler;
class USimpleListView;

/// A debugging panel that loads and shows each rewarded-video unit by hand. It has no registry row.
class ADVideoPanel final : public AbstractPanel {
public:
    static constexpr std::string_view VIDEO = Define::REWARD_SLOT;

    static void Describe(Fields<ADVideoPanel>& fields);

    /// Counts one video of that network, and stores the count as the preference of the network's name.
    void CountVideo(const std::string& platform);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void RenderCell(RectTransform* cell, int index);
    void ShowProcess();

    Handle<USimpleListView> m_ListVideo;
    Handle<Text> m_ProcessText;
    Handle<Button> m_ShowProcessButton;
    Handle<Button> m_BackButton;
    /// In the order in which the networks were first counted.
    std::vector<std::pair<std::string, int>> m_ProcessMap;
    std::vector<AdHandler*> m_ADhandler;
};

/// One unit's row in the ADVideoPanel.
class VideoItem final : public IUListItemView {
public:
    static void Describe(Fields<VideoItem>& fields);

    void DoInit(AdHandler& handler, ADVideoPanel& panel);

private:
    void Awake() override;
    void Update() override;
    void OnShowClick();

    Handle<Button> m_RequestButton;
    Handle<Button> m_ShowButton;
    Handle<Text> m_Platform;
    Handle<Text> m_State;
    AdHandler* m_Handler = nullptr;
    Handle<ADVideoPanel> m_Panel;
};

}  // namespace Zeb
