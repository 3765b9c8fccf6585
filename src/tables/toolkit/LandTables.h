/*
 * Declares the rows of the land tables and a keyed Table alias for each. Tables with the same
 * columns share a base struct that holds the fields and the column list, and each derived struct
 * adds only its TRAITS. The derived type is what tells Table which data to use, so the bases
 * themselves have no TRAITS and no alias.
 */
#pragma once

#include <string>

#include "tables/Table.h"

namespace Zeb {

// Tables of land, its colours and its vehicles. The game loads none of them.

/// The columns of the eight grass-area tables.
struct GrassAreaRow : TableRow<GrassAreaRow> {
    // Inherited by the derived rows, which define no list of their own.
    static ColumnList Columns();

    // Written as &TDGrassArea::iD this still has the type of a pointer to a member of
    // GrassAreaRow, since the member belongs to the base.
    int iD = 0;
    int level = 0;
    // Held as text, so it must be converted before amounts are compared: as strings, "9" sorts
    // after "10".
    std::string cost;
    std::string grassValue;
    float growthTake = 0;
    float speed = 0;
    std::string speedShow;
    std::string profit;
};

struct TDGrassArea : GrassAreaRow {
    static constexpr TableTraits TRAITS{"grass_area", "TDGrassArea"};
};
using TDGrassAreaTable = Table<TDGrassArea, &TDGrassArea::iD>;

// A type of its own although it adds no field: a plain alias of TDGrassArea would share its
// TRAITS, and with them its table name.
struct TDGrassAreaA : GrassAreaRow {
    static constexpr TableTraits TRAITS{"grass_area_a", "TDGrassAreaA"};
};
using TDGrassAreaATable = Table<TDGrassAreaA, &TDGrassAreaA::iD>;

struct TDGrassAreaB : GrassAreaRow {
    static constexpr TableTraits TRAITS{"grass_area_b", "TDGrassAreaB"};
};
using TDGrassAreaBTable = Table<TDGrassAreaB, &TDGrassAreaB::iD>;

struct TDGrassAreaC : GrassAreaRow {
    static constexpr TableTraits TRAITS{"grass_area_c", "TDGrassAreaC"};
};
using TDGrassAreaCTable = Table<TDGrassAreaC, &TDGrassAreaC::iD>;

struct TDGrassAreaD : GrassAreaRow {
    static constexpr TableTraits TRAITS{"grass_area_d", "TDGrassAreaD"};
};
using TDGrassAreaDTable = Table<TDGrassAreaD, &TDGrassAreaD::iD>;

struct TDGrassAreaE : GrassAreaRow {
    static constexpr TableTraits TRAITS{"grass_area_e", "TDGrassAreaE"};
};
using TDGrassAreaETable = Table<TDGrassAreaE, &TDGrassAreaE::iD>;

struct TDGrassAreaF : GrassAreaRow {
    static constexpr TableTraits TRAITS{"grass_area_f", "TDGrassAreaF"};
};
using TDGrassAreaFTable = Table<TDGrassAreaF, &TDGrassAreaF::iD>;

// Another area would follow this pattern: a struct with its own TRAITS and an alias, with no new
// column list.
struct TDGrassAreaG : GrassAreaRow {
    static constexpr TableTraits TRAITS{"grass_area_g", "TDGrassAreaG"};
};
using TDGrassAreaGTable = Table<TDGrassAreaG, &TDGrassAreaG::iD>;

/// The columns of the two truck tables.
struct TrunckRow : TableRow<TrunckRow> {
    static ColumnList Columns();

    int iD = 0;
    int level = 0;
    std::string cost;
    std::string load;
    std::string capacity;
    // An integer, unlike the speed of a grass area.
    int speed = 0;
    std::string speedShow;
};

struct TDTrunck : TrunckRow {
    static constexpr TableTraits TRAITS{"trunck", "TDTrunck"};
};
using TDTrunckTable = Table<TDTrunck, &TDTrunck::iD>;

struct TDTrunckSell : TrunckRow {
    // Note the capital S. The name is a plain string, so the compiler would not notice a different
    // spelling.
    static constexpr TableTraits TRAITS{"trunck_Sell", "TDTrunckSell"};
};
using TDTrunckSellTable = Table<TDTrunckSell, &TDTrunckSell::iD>;

struct TDLandText : TableRow<TDLandText> {
    static constexpr TableTraits TRAITS{"LandText", "TDLandText"};
    static ColumnList Columns();

    // Repeats some names of GrassAreaRow but does not derive from it, since the types of the
    // fields differ.
    int iD = 0;
    int value = 0;
    std::string growthTake;
    std::string moveSpeed;
    std::string profit;
};
using TDLandTextTable = Table<TDLandText, &TDLandText::iD>;

struct TDTank : TableRow<TDTank> {
    static constexpr TableTraits TRAITS{"Tank", "TDTank"};
    static ColumnList Columns();

    int iD = 0;
    int tankUnlockLevel = 0;
    std::string tankText;
    int tankCD = 0;
    int tankTime = 0;
    int tankTimeAD = 0;
    std::string tankCost;
    int tankUnlockTime = 0;
};
using TDTankTable = Table<TDTank, &TDTank::iD>;

struct TDColorConfig : TableRow<TDColorConfig> {
    static constexpr TableTraits TRAITS{"color_config", "TDColorConfig"};
    static ColumnList Columns();

    int iD = 0;
    // Plain text to this type, which does not check its form.
    std::string colorValue;
    int group = 0;
};
using TDColorConfigTable = Table<TDColorConfig, &TDColorConfig::iD>;

}  // namespace Zeb
