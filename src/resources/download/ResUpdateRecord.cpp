#include "resources/download/ResUpdateRecord.h"

#include "core/helpers/TextUtil.h"
#include "core/text/Format.h"
#include "engine/system/Files.h"

namespace Zeb {
namespace {

constexpr std::size_t FIELD_COUNT = 4;

std::string CellOf(const ABUnit& bundle) {
    return Format("{0}:{1}:{2}:{3}", bundle.abName, bundle.md5, bundle.buildTime, bundle.fileSize);
}

}  // namespace

ResUpdateRecord::ResUpdateRecord(std::string path) : m_Path(std::move(path)) {
    const std::string text = Files::Read(m_Path).value_or("");
    for (const std::string_view line : TextUtil::Split(text, '\n')) {
        const auto fields = TextUtil::Split(line, ':');
        if (fields.size() == FIELD_COUNT) m_Cells.emplace(fields.front(), line);
    }
}

bool ResUpdateRecord::Has(const ABUnit& bundle) const {
    const auto cell = m_Cells.find(bundle.abName);
    return cell != m_Cells.end() && cell->second == CellOf(bundle);
}

void ResUpdateRecord::Add(const ABUnit& bundle) {
    m_Cells[bundle.abName] = CellOf(bundle);
    std::string text;
    for (const auto& [name, cell] : m_Cells) text += cell + '\n';
    // A record that could not be written only costs a second download.
    static_cast<void>(Files::WriteSafely(m_Path, text));
}

void ResUpdateRecord::Delete() {
    m_Cells.clear();
    std::error_code ignored;
    std::filesystem::remove(m_Path, ignored);
}

}  // namespace Zeb
