// Gold is added, compared and formatted every frame. Each of these has a budget of 2 µs for a 30-digit amount.

#include <benchmark/benchmark.h>

#include "core/numbers/StringHelper.h"

namespace Zeb {
namespace {

constexpr std::string_view AMOUNT = "123456789012345678901234567890";

template <class Operation>
void Money(benchmark::State& state, Operation operation) {
    const BigInteger gold(AMOUNT);
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(operation(gold));
}

BENCHMARK_CAPTURE(Money, Parse, [](const BigInteger&) { return BigInteger(AMOUNT); });
BENCHMARK_CAPTURE(Money, ToString, [](const BigInteger& gold) { return gold.ToString(); });
BENCHMARK_CAPTURE(Money, FormatBigMoney, StringHelper::FormatBigMoney);
BENCHMARK_CAPTURE(Money, Add, [](const BigInteger& gold) { return gold + gold; });
BENCHMARK_CAPTURE(Money, Scale, [](const BigInteger& gold) { return gold * 115 / 100; });

}  // namespace
}  // namespace Zeb
