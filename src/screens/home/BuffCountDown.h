#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Zeb {

namespace Engine {
class Image;
class Text;
}  // namespace Engine
class AbstractPage;

/// The names are also those of the buffs' icons.
ZEB_ENUM(BuffType, AutoSpeedBuff, RoadFastMode, CriticalState);

/// The widget of a running buff, in use while its object is active. It tells the game when the buff begins and ends.
class BuffCountDown final : public Component {
public:
    /// The seconds that a bought buff lasts.
    static constexpr int BUFF_COUNT_DOWN = 45;

    static void Describe(Fields<BuffCountDown>& fields);

    void InitCountDown(AbstractPage& panel, BuffType type, int seconds);
    void ResetCountDown(int seconds);
    void Clear();

    BuffType GetCurrentBuffType() const { return m_BuffType; }
    int GetCurrentBuffTime() const { return m_BuffTime; }

private:
    void DoCountDown(int seconds);
    void ShowTime(float seconds);
    void Announce(bool running) const;

    Handle<Image> m_BuffImage;
    Handle<Text> m_BuffTimeText;
    Handle<Image> m_SliderImage;
    BuffType m_BuffType = BuffType::AutoSpeedBuff;
    int m_BuffTime = 0;
    Tween m_CountDown;
};

}  // namespace Zeb
