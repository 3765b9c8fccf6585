/*
 * Maps the columns of the goal, prize and hint tables to the fields of their rows. Each list pairs
 * a column name with a pointer to the member that receives it. A field that is missing from its
 * list has no column and keeps the default given in the struct.
 */
#include "tables/toolkit/GoalTables.h"

namespace Zeb {

// Title stands between the two conditions, in the list as in the struct.
TDAchievement::ColumnList TDAchievement::Columns() {
    return {
        {"Id", &TDAchievement::id},
        {"Group", &TDAchievement::group},
        {"Reward", &TDAchievement::reward},
        {"Describe", &TDAchievement::describe},
        {"Condition1", &TDAchievement::condition1},
        {"Title", &TDAchievement::title},
        {"Condition2", &TDAchievement::condition2},
        {"Initvalue", &TDAchievement::initvalue},
        {"StepValue", &TDAchievement::stepValue},
        {"MaxLevel", &TDAchievement::maxLevel},
        {"StringKey", &TDAchievement::stringKey},
    };
}

TDAchievementType::ColumnList TDAchievementType::Columns() {
    return {
        {"Id", &TDAchievementType::id},
        {"Process", &TDAchievementType::process},
    };
}

// The key column is spelt "ID" here and in TDEvents, but "Id" in the other tables of this group.
TDTask::ColumnList TDTask::Columns() {
    return {
        {"ID", &TDTask::iD},           {"Description", &TDTask::description}, {"IsLevel", &TDTask::isLevel},
        {"Trigger", &TDTask::trigger}, {"Process", &TDTask::process},         {"TargetID", &TDTask::targetID},
        {"Title", &TDTask::title},
    };
}

// TimeFree and TimeAD go into strings, so code that wants to calculate with them has to convert
// them first.
TDEvents::ColumnList TDEvents::Columns() {
    return {
        {"ID", &TDEvents::iD},
        {"Type", &TDEvents::type},
        {"EventObject", &TDEvents::eventObject},
        {"ImgName", &TDEvents::imgName},
        {"Text", &TDEvents::text},
        {"Btn", &TDEvents::btn},
        {"TimeFree", &TDEvents::timeFree},
        {"TimeAD", &TDEvents::timeAD},
    };
}

TDItemProbability::ColumnList TDItemProbability::Columns() {
    return {
        {"Id", &TDItemProbability::id},
        {"Probability", &TDItemProbability::probability},
        {"Angle", &TDItemProbability::angle},
        {"Name", &TDItemProbability::name},
        {"AddGold", &TDItemProbability::addGold},
        {"AddDiamond", &TDItemProbability::addDiamond},
        {"RewardValue", &TDItemProbability::rewardValue},
    };
}

// The quoted text is the column's name and the pointer is the C++ side, so a member can be renamed
// without touching the text.
TDMyguide::ColumnList TDMyguide::Columns() {
    return {
        {"Id", &TDMyguide::id},
        {"Key", &TDMyguide::key},
        {"GuideText", &TDMyguide::guideText},
        {"GuidePanel", &TDMyguide::guidePanel},
        {"GuideNote", &TDMyguide::guideNote},
        {"MyGuideHandler", &TDMyguide::myGuideHandler},
        {"NexGuideId", &TDMyguide::nexGuideId},
    };
}

}  // namespace Zeb
