#include "engine/text/TextLayout.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

#include "engine/text/BidiText.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/LineBreakRules.h"
#include "engine/text/TextShaper.h"
#include "engine/text/Utf8.h"

namespace engine::text {
namespace {

struct Atom {
    enum class Kind { Glyphs, Box, Break };
    Kind kind = Kind::Glyphs;
    std::vector<ShapedGlyph> glyphs;
    float advance = 0, ink = 0;  // ink: without trailing spaces
    float ascent = 0, descent = 0;
    const TextFormat* format = nullptr;
    int tag = 0;
    Vector2 boxSize;
    float x = 0;                // within its line
    size_t begin = 0, end = 0;  // bytes of the paragraph text it shows
    size_t inkEnd = 0;          // where its trailing spaces start
};

struct Line {
    std::vector<Atom> atoms;
    float x = 0, ink = 0, ascent = 0, descent = 0, spacing = 0;
};

struct Metrics {
    float ascent, descent;
};

Metrics MetricsOf(const TextFormat& f) {
    const FontChain& chain = FontLibrary::inst().Chain(f.font, f.bold, f.italic);
    if (chain.empty()) return {f.size * 0.8f, f.size * 0.2f};
    return {chain[0].face->ascender() * f.size, chain[0].face->descender() * f.size};
}

}  // namespace

class LayoutBuilder {
public:
    LayoutBuilder(const LayoutOptions& o, const std::string& text, const BidiText& bidi)
        : o_(o),
          wrap_(o.wordWrap && !o.singleLine && o.maxWidth > 0),
          format_(&o.base),
          text_(text),
          bidi_(bidi) {}

    // `begin`, `end`: the span's bytes in the paragraph text.
    void Add(const TextSpan& span, size_t begin, size_t end) {
        switch (span.kind) {
            case TextSpan::Kind::Text:
                AddText(span, begin, end);
                break;
            case TextSpan::Kind::Box: {
                format_ = &span.format;
                Atom a;
                a.kind = Atom::Kind::Box;
                a.advance = a.ink = span.boxSize.x;
                a.ascent = span.boxSize.y;
                a.tag = span.tag;
                a.boxSize = span.boxSize;
                a.format = &span.format;
                a.begin = begin;
                a.end = a.inkEnd = end;
                Place(std::move(a));
                break;
            }
            case TextSpan::Kind::LineBreak:
                format_ = &span.format;
                if (!o_.singleLine) EndLine();
                break;
        }
    }

    TextLayout Finish() {
        EndLine();
        TextLayout out;
        float top = 0;
        for (size_t i = 0; i < lines_.size(); ++i) {
            const Line& l = lines_[i];
            out.width_ = std::max(out.width_, l.ink);
            LineInfo info{top, l.ascent + l.descent, top + l.ascent, l.ink};
            out.lines_.push_back(info);
            top += info.height + (i + 1 < lines_.size() ? l.spacing : 0);
        }
        out.height_ = top;
        const float alignWidth = o_.maxWidth > 0 ? o_.maxWidth : out.width_;
        for (size_t i = 0; i < lines_.size(); ++i) {
            const LineInfo& info = out.lines_[i];
            float x0 = 0;
            if (o_.align == TextAlign::Center) x0 = (alignWidth - info.width) * 0.5f;
            if (o_.align == TextAlign::Right) x0 = alignWidth - info.width;
            if (bidi_.mixed())
                EmitVisual(lines_[i], x0, info.baseline, out);
            else
                for (const Atom& a : lines_[i].atoms) Emit(a, x0, info.baseline, out);
        }
        return out;
    }

private:
    void Emit(const Atom& a, float x0, float baseline, TextLayout& out) const {
        const float x = x0 + a.x;
        if (a.kind == Atom::Kind::Box) {
            out.boxes_.push_back({a.tag, Rect(x, baseline - a.boxSize.y, a.boxSize.x, a.boxSize.y)});
            return;
        }
        const TextFormat& f = *a.format;
        float pen = x;
        for (const ShapedGlyph& g : a.glyphs) {
            out.glyphs_.push_back({g.face,
                                   g.glyph,
                                   {pen + g.offsetX, baseline + g.offsetY},
                                   f.size,
                                   f.color,
                                   f.outline,
                                   f.outlineColor});
            pen += g.advance;
        }
        Underline(f, x, a.ink, baseline, out);
    }

    static void Underline(const TextFormat& f, float x, float width, float baseline, TextLayout& out) {
        if (!f.underline || width <= 0) return;
        const float thickness = std::max(1.0f, f.size / 16.0f);
        out.rules_.push_back({Rect(x, baseline + f.size * 0.1f, width, thickness), f.color});
    }

    // A line with right-to-left text: its pieces (boxes, and the glyphs of each shaping run of a word) go
    // where the bidi reordering puts their characters; a run's own glyphs are in visual order already.
    // The line's trailing spaces are left out so that they do not push the text off its alignment.
    void EmitVisual(const Line& line, float x0, float baseline, TextLayout& out) const {
        if (line.atoms.empty()) return;
        size_t begin = line.atoms.front().begin, end = line.atoms.front().end;
        for (const Atom& a : line.atoms) {
            begin = std::min(begin, a.begin);
            end = std::max(end, a.end);
        }
        const std::vector<int> places = bidi_.VisualPlaces(begin, end);
        auto placeOf = [&](size_t byte) { return byte >= begin && byte < end ? places[byte - begin] : 0; };
        struct Piece {
            int place;
            const Atom* atom;
            std::vector<const ShapedGlyph*> glyphs;
        };
        std::vector<Piece> pieces;
        for (size_t ai = 0; ai < line.atoms.size(); ++ai) {
            const Atom& a = line.atoms[ai];
            if (a.kind == Atom::Kind::Box) {
                pieces.push_back({placeOf(a.begin), &a, {}});
                continue;
            }
            const bool last = ai + 1 == line.atoms.size();
            for (size_t g = 0; g < a.glyphs.size();) {
                Piece p{INT_MAX, &a, {}};
                const uint32_t run = a.glyphs[g].run;
                for (; g < a.glyphs.size() && a.glyphs[g].run == run; ++g) {
                    const ShapedGlyph& sg = a.glyphs[g];
                    if (last && sg.cluster >= a.inkEnd) continue;
                    p.place = std::min(p.place, placeOf(sg.cluster));
                    p.glyphs.push_back(&sg);
                }
                if (!p.glyphs.empty()) pieces.push_back(std::move(p));
            }
        }
        std::stable_sort(pieces.begin(), pieces.end(),
                         [](const Piece& l, const Piece& r) { return l.place < r.place; });
        float pen = x0;
        for (const Piece& p : pieces) {
            const Atom& a = *p.atom;
            if (a.kind == Atom::Kind::Box) {
                out.boxes_.push_back({a.tag, Rect(pen, baseline - a.boxSize.y, a.boxSize.x, a.boxSize.y)});
                pen += a.advance;
                continue;
            }
            const TextFormat& f = *a.format;
            const float start = pen;
            for (const ShapedGlyph* g : p.glyphs) {
                out.glyphs_.push_back({g->face,
                                       g->glyph,
                                       {pen + g->offsetX, baseline + g->offsetY},
                                       f.size,
                                       f.color,
                                       f.outline,
                                       f.outlineColor});
                pen += g->advance;
            }
            Underline(f, start, pen - start, baseline, out);
        }
    }

    void AddText(const TextSpan& span, size_t begin, size_t end) {
        format_ = &span.format;
        const TextFormat& f = span.format;
        const std::string& text = text_;
        const FontChain& chain = FontLibrary::inst().Chain(f.font, f.bold, f.italic);
        const Metrics m = MetricsOf(f);
        // Words: the text between break opportunities, each with its trailing spaces.
        size_t wordStart = begin, i = begin, trailing = std::string::npos;
        char32_t prev = 0;
        auto flush = [&](size_t at) {
            if (at > wordStart)
                AddWord(wordStart, at, trailing == std::string::npos ? at : trailing, chain, f, m);
            wordStart = at;
            trailing = std::string::npos;
        };
        while (i < end) {
            const size_t at = i;
            const char32_t cp = Utf8::Decode(text, i);
            if (cp == U'\n') {
                flush(at);
                EndLine();
                wordStart = i;
                prev = 0;
                continue;
            }
            if (prev != 0 && LineBreakRules::CanBreakBetween(prev, cp)) flush(at);
            if (LineBreakRules::IsSpace(cp)) {
                if (trailing == std::string::npos) trailing = at;
            } else {
                trailing = std::string::npos;
            }
            prev = cp;
        }
        flush(end);
    }

    void AddWord(size_t begin, size_t end, size_t spacesAt, const FontChain& chain, const TextFormat& f,
                 Metrics m) {
        Atom a;
        a.format = &f;
        a.ascent = m.ascent;
        a.descent = m.descent;
        a.begin = begin;
        a.end = end;
        a.inkEnd = spacesAt;
        a.glyphs = TextShaper::Shape(text_, begin, end, chain, f.size, bidi_.byteLevels());
        for (size_t g = 0; g < a.glyphs.size(); ++g) {
            if (f.letterSpacing != 0 &&
                (g + 1 == a.glyphs.size() || a.glyphs[g + 1].cluster != a.glyphs[g].cluster))
                a.glyphs[g].advance += f.letterSpacing;
            a.advance += a.glyphs[g].advance;
            if (a.glyphs[g].cluster < spacesAt) a.ink += a.glyphs[g].advance;
        }
        Place(std::move(a));
    }

    void Place(Atom a) {
        if (wrap_ && !line_.atoms.empty() && line_.x + a.ink > o_.maxWidth) EndLine();
        if (wrap_ && a.kind == Atom::Kind::Glyphs && line_.x + a.ink > o_.maxWidth) {
            Split(std::move(a));
            return;
        }
        Append(std::move(a));
    }

    // A word wider than the line: broken between characters (clusters) in reading order, at least one per
    // line; each piece keeps its glyphs in the order shaping gave them (visual, in a right-to-left run).
    void Split(Atom a) {
        const float trailingSpaces = a.advance - a.ink;
        std::vector<size_t> order(a.glyphs.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t l, size_t r) { return a.glyphs[l].cluster < a.glyphs[r].cluster; });
        size_t g = 0;
        while (g < order.size()) {
            Atom piece = a;
            piece.glyphs.clear();
            piece.advance = 0;
            if (g > 0) piece.begin = a.glyphs[order[g]].cluster;
            std::vector<size_t> taken;
            while (g < order.size()) {
                const uint32_t cluster = a.glyphs[order[g]].cluster;
                size_t e = g;
                float w = 0;
                while (e < order.size() && a.glyphs[order[e]].cluster == cluster)
                    w += a.glyphs[order[e++]].advance;
                if (!taken.empty() && line_.x + piece.advance + w > o_.maxWidth) break;
                taken.insert(taken.end(), order.begin() + static_cast<long>(g),
                             order.begin() + static_cast<long>(e));
                piece.advance += w;
                g = e;
            }
            std::sort(taken.begin(), taken.end());
            for (size_t i : taken) piece.glyphs.push_back(a.glyphs[i]);
            piece.ink = g < order.size() ? piece.advance : std::max(0.0f, piece.advance - trailingSpaces);
            if (g < order.size()) piece.end = piece.inkEnd = a.glyphs[order[g]].cluster;
            Append(std::move(piece));
            if (g < order.size()) EndLine();
        }
    }

    void Append(Atom a) {
        a.x = line_.x;
        line_.ink = a.x + a.ink;
        line_.x += a.advance;
        line_.ascent = std::max(line_.ascent, a.ascent);
        line_.descent = std::max(line_.descent, a.descent);
        line_.atoms.push_back(std::move(a));
    }

    void EndLine() {
        if (line_.atoms.empty()) {
            const Metrics m = MetricsOf(*format_);
            line_.ascent = m.ascent;
            line_.descent = m.descent;
        }
        line_.spacing = format_->lineSpacing;
        lines_.push_back(std::move(line_));
        line_ = Line{};
    }

    const LayoutOptions& o_;
    const bool wrap_;
    const TextFormat* format_;
    const std::string& text_;  // the paragraph: every span's text, boxes as U+FFFC, breaks as line feeds
    const BidiText& bidi_;
    std::vector<Line> lines_;
    Line line_;
};

TextLayout TextLayout::Build(const std::vector<TextSpan>& spans, const LayoutOptions& options) {
    // One paragraph text for all spans, so that bidi levels and shaping context cross format changes.
    std::string text;
    std::vector<std::pair<size_t, size_t>> ranges;
    ranges.reserve(spans.size());
    for (const TextSpan& s : spans) {
        const size_t begin = text.size();
        switch (s.kind) {
            case TextSpan::Kind::Text:
                // A tab is a space; other control characters have no glyph in any face and are dropped.
                for (char c : s.text) {
                    const auto u = static_cast<unsigned char>(c);
                    if (c == '\t' || (c == '\n' && options.singleLine))
                        text += ' ';
                    else if (c == '\n' || (u >= 0x20 && u != 0x7F))
                        text += c;
                }
                break;
            case TextSpan::Kind::Box:
                Utf8::Append(text, 0xFFFC);
                break;
            case TextSpan::Kind::LineBreak:
                if (!options.singleLine) text += '\n';
                break;
        }
        ranges.emplace_back(begin, text.size());
    }
    const BidiText bidi(text);
    LayoutBuilder b(options, text, bidi);
    for (size_t i = 0; i < spans.size(); ++i) b.Add(spans[i], ranges[i].first, ranges[i].second);
    return b.Finish();
}

}  // namespace engine::text
