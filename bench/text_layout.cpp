// Laying out one result-window text (two lines, three formats) per iteration, per script: the cost of
// shaping, fallback and, for Arabic, the bidi levels and the visual reordering. Fonts are loaded before
// the measured loop.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/text/TextLayout.h"

using namespace engine::text;

namespace {

const char* const kTexts[] = {
    "Time: |12| s,\nbetter than |87%| of players!",
    "الوقت |12| ثانية،\nأفضل من |87%| من اللاعبين!",
    "ใช้เวลา |12| วินาที\nเหนือกว่าผู้เล่น |87%|!",
    "用时|12|秒，\n超越|87%|的玩家！",
};
const char* const kNames[] = {"latin", "arabic", "thai", "cjk"};

std::vector<TextSpan> Spans(const std::string& text) {
    std::vector<TextSpan> spans;
    size_t start = 0;
    for (int i = 0; start <= text.size(); ++i) {
        const size_t bar = std::min(text.find('|', start), text.size());
        TextSpan s;
        s.text = text.substr(start, bar - start);
        s.format.size = 32;
        s.format.font = "impact";
        if (i % 2 == 1) s.format.color = engine::Color(1, 1, 0, 1);
        spans.push_back(s);
        start = bar + 1;
    }
    return spans;
}

void BM_LayoutResultText(benchmark::State& state) {
    const std::vector<TextSpan> spans = Spans(kTexts[state.range(0)]);
    LayoutOptions o;
    o.maxWidth = 600;
    o.wordWrap = true;
    o.align = TextAlign::Center;
    o.base = spans[0].format;
    benchmark::DoNotOptimize(TextLayout::Build(spans, o));  // faces load here, outside the measure
    for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Build(spans, o));
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_LayoutResultText)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
