/*
 * Turns table cells into triggers and commands. Load first builds the row's common parameters,
 * then splits the cell into directives, and Make creates each product by name through its factory
 * and hands it the parameters that ProcessParam resolved. The common parameters go through the
 * same Make, so they may refer to each other.
 */
#include "tutorial/directives/GuideConfigParamProcess.h"

#include "core/helpers/TextUtil.h"
#include "tutorial/directives/GuideFactory.h"

namespace Zeb::GuideConfigParamProcess {
namespace {

template <class Product>
std::unique_ptr<Product> Make(std::string_view directive, std::span<const GuideParam> common,
                              std::string_view failure) {
    // Only the first two parts are read, so a parameter text cannot contain a colon. Without a
    // colon SetParam is not called, and the product keeps its defaults.
    const auto parts = TextUtil::Split(directive, ':');
    auto product = GuideFactory<Product>::S()->Create(parts[0]);
    if (!product) {
        Log::e("{0}{1}", failure, parts[0]);
    } else if (parts.size() > 1) {
        product->SetParam(ProcessParam(parts[1], common));
    }
    return product;
}

std::vector<GuideParam> BuildCommonParams(std::optional<std::string_view> common, std::string_view failure) {
    if (!common) return {};
    const auto pieces = TextUtil::Split(*common, ';');
    // Sized in advance so that "#n" always means position n. An entry that cannot be made stays
    // empty and does not shift those after it.
    std::vector<GuideParam> params(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].find(':') == std::string_view::npos) {
            params[i] = std::string(pieces[i]);
        } else if (std::shared_ptr<IRuntimeParam> made = Make<IRuntimeParam>(pieces[i], params, failure)) {
            params[i] = std::move(made);
        }
    }
    return params;
}

template <class Product>
std::vector<std::unique_ptr<Product>> Load(std::string_view context, std::optional<std::string_view> common,
                                           std::string_view failure, std::string_view paramFailure) {
    std::vector<std::unique_ptr<Product>> products;
    if (context.empty()) return products;
    const auto commonParams = BuildCommonParams(common, paramFailure);
    for (const std::string_view directive : TextUtil::Split(context, ';')) {
        // Allows for a semicolon at the end of a cell.
        if (directive.empty()) continue;
        if (auto product = Make<Product>(directive, commonParams, failure)) products.push_back(std::move(product));
    }
    return products;
}

}  // namespace

GuideParams ProcessParam(std::string_view paramMsg, std::span<const GuideParam> commonParams) {
    if (paramMsg.empty()) return {};
    std::vector<GuideParam> values;
    for (const std::string_view element : TextUtil::Split(paramMsg, ',')) {
        GuideParam& value = values.emplace_back();
        if (commonParams.empty() || !element.starts_with('#')) {
            // With three common parameters "#1" takes the second, while "#3" and "#x" are logged
            // and leave an empty value, so that the next elements keep their positions.
            value = std::string(element);
        } else if (const int index = TextUtil::TryParse<int>(element.substr(1)).value_or(-1);
                   index >= 0 && index < std::ssize(commonParams)) {
            // Copies the shared pointer, so every directive of the row that names this entry works
            // with the same runtime parameter.
            value = commonParams[index];
        } else {
            Log::w("Invalid Param For Process:{0}", paramMsg);
        }
    }
    return GuideParams(std::move(values));
}

std::vector<std::unique_ptr<ITrigger>> LoadTrigger(std::string_view context, std::optional<std::string_view> common) {
    return Load<ITrigger>(context, common, "Create Trigger Failed:", "Create Runtime Param Failed:");
}

std::vector<std::unique_ptr<AbstractGuideCommand>> LoadCommands(std::string_view context,
                                                                std::optional<std::string_view> common) {
    return Load<AbstractGuideCommand>(context, common, "Create Command Failed:", "Create RuntimeParam Failed:");
}

}  // namespace Zeb::GuideConfigParamProcess
