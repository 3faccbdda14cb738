#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace pipwall {

class SkeletonNode;

/// Plays a skeletal animation. Every model in the scene stops with MSG_BATTLE_PAUSE and goes on with
/// MSG_BATTLE_RESUME.
class SpineModel : public Node {
public:
    /// Gets the model, the event's name, and its int, float and text values.
    using EventListener = Callback<SpineModel*, const std::string&, int, float, const std::string&>;
    /// Gets the model and the animation's name.
    using CompleteListener = Callback<SpineModel*, const std::string&>;

    /// Never null: a skeleton that is missing shows as a placeholder.
    static SpineModel* createWithFileName(const std::string& name, const std::string& skin, bool fromCache);
    bool initWithFileName(const std::string& name, const std::string& skin, bool fromCache);

    /// Replaces the track's animation at once.
    void playAnimation(int track, const std::string& name, bool loop);
    void addAnimation(int track, const std::string& name, bool loop);
    void clearTracks();
    void setToSetupPose();
    void setSkin(const std::string& name);
    void setColor(Color color) override;
    void setSpeedScale(float scale);
    /// Blinks until it is switched off again.
    void setInvincibility(bool on);

    /// Around the present pose, in the model's own coordinates.
    Rect getBoundingBox() const;
    /// In seconds; 0 for an unknown name.
    float getTimeWithAnimationName(const std::string& name) const;
    /// The lower left corner of the slot's picture on the screen; (0, 0) if it shows none.
    Vec2 getWorldLeftDownPonit(const std::string& slotName) const;

    /// The scale at which skeleton files are loaded. It does not change a skeleton that is already there.
    float getSpineScale() const { return spineScale; }
    void setSpineScale(float scale) { spineScale = scale; }
    /// A number for the owner's own use.
    int getIntArg() const { return intArg; }
    void setIntArg(int value) { intArg = value; }

    void setEventListener(EventListener listener);
    /// Called when an animation ends, and at the end of each loop.
    void setCompleteListener(CompleteListener listener);
    void removeEventListener();
    void removeCompleteListener();

    void pauseAni();
    void resumeAni();
    /// Holds this model through any pauses and resumptions of the battle.
    void pauseAniByControll();
    void resumeAniAfterControll();

    void onEnter() override;

private:
    RefPtr<SkeletonNode> _skeleton;
    int intArg = 0;
    float spineScale = 1;
    bool pausedByControl = false;
};

} // namespace pipwall
