#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/text/Text.h"
#include "resources/pool/GameObjectPool.h"
#include "ui/panels/AbstractPanel.h"
#include "ui/panels/UIRoot.h"

namespace Zeb {

struct FloatMsg {
    std::string message;
};

/// One toast on the screen.
class FloatMessageItem final : public Component {
public:
    static void Describe(Fields<FloatMessageItem>& fields) { fields.Add("m_Text", &FloatMessageItem::m_Text); }

    void SetFloatMsg(const FloatMsg& msg) { m_Text->SetText(msg.message); }

private:
    Handle<Text> m_Text;
};

/// Plays the toasts for FloatMessage, a little apart and the newest first, and closes itself when it has none left.
class FloatMessagePanel final : public AbstractPanel {
public:
    static void Describe(Fields<FloatMessagePanel>& fields);

    int sortIndex() const override { return UIRoot::FLOAT_PANEL_INDEX; }

    /// Every toast takes the template's way, whatever points are given.
    void PlayFloatMessage(std::string text, Vec3 from = Vec3(0), Vec3 to = Vec3(0));
    void ShowMsg(std::string text) { PlayFloatMessage(std::move(text)); }
    /// With `check`, a message that comes too soon after the last one waits its turn.
    void ShowMsg(FloatMsg msg, bool check);
    bool CheckIsShowAble() const;

private:
    void OnUIInit() override { InitFloatMessage(); }
    void OnPanelOpen(const EventArgs& args) override;
    void BeforDestroy() override;
    void Update() override;

    void InitFloatMessage();
    void Launch(SceneObject& item);
    void OnItemFaded(SceneObject* item);

    Handle<SceneObject> m_Prefab;
    Handle<SceneObject> m_Root;
    Vec3 m_StartPos{0};
    Vec3 m_EndPos{0};
    float m_AnimTime = 1;
    /// The least real time between the starts of two toasts.
    float m_SendOffsetTime = 0.1F;

    /// A stack.
    std::vector<FloatMsg> m_MsgList;
    std::unique_ptr<GameObjectPool> m_GameObjectPool;
    double m_LastSendTime = 0;
    int m_AnimItemCount = 0;
    Color m_InitColor;
};

}  // namespace Zeb
