/*
 * Declares a row type for each table, with an alias that makes it a Table keyed by the row's
 * integer id. A row passes itself to TableRow, names its table in TRAITS and lists its columns in
 * Columns(). Both are static, so they can be read without a row at hand. Numbers start at 0 and
 * flags at false, which gives an unfilled row defined values.
 */
#pragma once

#include <string>

#include "tables/Table.h"

namespace Zeb {

// Tables of goals, prizes and hints. The game loads none of them.

struct TDAchievement : TableRow<TDAchievement> {
    // No missing-key setting is passed, so the default of TableTraits applies.
    static constexpr TableTraits TRAITS{"achievement", "TDAchievement"};
    static ColumnList Columns();

    int id = 0;
    int group = 0;
    int reward = 0;
    std::string describe;
    int condition1 = 0;
    std::string title;
    int condition2 = 0;
    int initvalue = 0;
    int stepValue = 0;
    int maxLevel = 0;
    std::string stringKey;
};
using TDAchievementTable = Table<TDAchievement, &TDAchievement::id>;

struct TDAchievementType : TableRow<TDAchievementType> {
    static constexpr TableTraits TRAITS{"achievement_type", "TDAchievementType"};
    static ColumnList Columns();

    int id = 0;
    std::string process;
};
using TDAchievementTypeTable = Table<TDAchievementType, &TDAchievementType::id>;

struct TDTask : TableRow<TDTask> {
    static constexpr TableTraits TRAITS{"task", "TDTask"};
    static ColumnList Columns();

    // This member is the table's key: the alias below names it by pointer, so both have to be
    // renamed together.
    int iD = 0;
    std::string description;
    bool isLevel = false;
    int trigger = 0;
    std::string process;
    int targetID = 0;
    std::string title;
};
using TDTaskTable = Table<TDTask, &TDTask::iD>;

struct TDEvents : TableRow<TDEvents> {
    // The table name has a capital here, unlike the others in this group.
    static constexpr TableTraits TRAITS{"Events", "TDEvents"};
    static ColumnList Columns();

    int iD = 0;
    int type = 0;
    std::string eventObject;
    std::string imgName;
    std::string text;
    std::string btn;
    std::string timeFree;
    std::string timeAD;
};
using TDEventsTable = Table<TDEvents, &TDEvents::iD>;

struct TDItemProbability : TableRow<TDItemProbability> {
    static constexpr TableTraits TRAITS{"item_probability", "TDItemProbability"};
    static ColumnList Columns();

    int id = 0;
    int probability = 0;
    int angle = 0;
    std::string name;
    // The two flags are independent; nothing in the type stops a row from setting both or neither.
    bool addGold = false;
    bool addDiamond = false;
    int rewardValue = 0;
};
using TDItemProbabilityTable = Table<TDItemProbability, &TDItemProbability::id>;

struct TDMyguide : TableRow<TDMyguide> {
    static constexpr TableTraits TRAITS{"myguide", "TDMyguide"};
    static ColumnList Columns();

    int id = 0;
    std::string key;
    std::string guideText;
    std::string guidePanel;
    std::string guideNote;
    std::string myGuideHandler;
    int nexGuideId = 0;
};
using TDMyguideTable = Table<TDMyguide, &TDMyguide::id>;

}  // namespace Zeb
