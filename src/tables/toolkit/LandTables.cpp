/*
 * Maps the columns of the land, truck, tank and colour tables to row fields. The grass-area rows
 * share one list and the truck rows another, which they inherit from a common base, so a column
 * added there is added to all the tables of that family.
 */
#include "tables/toolkit/LandTables.h"

namespace Zeb {

GrassAreaRow::ColumnList GrassAreaRow::Columns() {
    return {
        {"ID", &GrassAreaRow::iD},
        {"Level", &GrassAreaRow::level},
        {"Cost", &GrassAreaRow::cost},
        {"GrassValue", &GrassAreaRow::grassValue},
        {"GrowthTake", &GrassAreaRow::growthTake},
        {"Speed", &GrassAreaRow::speed},
        {"SpeedShow", &GrassAreaRow::speedShow},
        {"Profit", &GrassAreaRow::profit},
    };
}

// Speed fills an int here but a float in GrassAreaRow, so a fractional speed has no place in a
// truck table.
TrunckRow::ColumnList TrunckRow::Columns() {
    return {
        {"ID", &TrunckRow::iD},
        {"Level", &TrunckRow::level},
        {"Cost", &TrunckRow::cost},
        {"Load", &TrunckRow::load},
        {"Capacity", &TrunckRow::capacity},
        {"Speed", &TrunckRow::speed},
        {"SpeedShow", &TrunckRow::speedShow},
    };
}

// GrowthTake is text here, while GrassAreaRow holds it as a float.
TDLandText::ColumnList TDLandText::Columns() {
    return {
        {"ID", &TDLandText::iD},
        {"Value", &TDLandText::value},
        {"GrowthTake", &TDLandText::growthTake},
        {"MoveSpeed", &TDLandText::moveSpeed},
        {"Profit", &TDLandText::profit},
    };
}

// TankCost is the one amount kept as text; the levels and times are integers.
TDTank::ColumnList TDTank::Columns() {
    return {
        {"ID", &TDTank::iD},
        {"TankUnlockLevel", &TDTank::tankUnlockLevel},
        {"TankText", &TDTank::tankText},
        {"TankCD", &TDTank::tankCD},
        {"TankTime", &TDTank::tankTime},
        {"TankTimeAD", &TDTank::tankTimeAD},
        {"TankCost", &TDTank::tankCost},
        {"TankUnlockTime", &TDTank::tankUnlockTime},
    };
}

TDColorConfig::ColumnList TDColorConfig::Columns() {
    return {
        {"ID", &TDColorConfig::iD},
        {"ColorValue", &TDColorConfig::colorValue},
        {"Group", &TDColorConfig::group},
    };
}

}  // namespace Zeb
