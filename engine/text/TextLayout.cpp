#include "engine/text/TextLayout.h"

#include <algorithm>
#include <string>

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
    float x = 0;  // within its line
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
    explicit LayoutBuilder(const LayoutOptions& o)
        : o_(o), wrap_(o.wordWrap && !o.singleLine && o.maxWidth > 0), format_(&o.base) {}

    void Add(const TextSpan& span) {
        switch (span.kind) {
            case TextSpan::Kind::Text: AddText(span); break;
            case TextSpan::Kind::Box: {
                format_ = &span.format;
                Atom a;
                a.kind = Atom::Kind::Box;
                a.advance = a.ink = span.boxSize.x;
                a.ascent = span.boxSize.y;
                a.tag = span.tag;
                a.boxSize = span.boxSize;
                a.format = &span.format;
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
            out.glyphs_.push_back({g.face, g.glyph, {pen + g.offsetX, baseline + g.offsetY}, f.size, f.color,
                                   f.outline, f.outlineColor});
            pen += g.advance;
        }
        if (f.underline && a.ink > 0) {
            const float thickness = std::max(1.0f, f.size / 16.0f);
            out.rules_.push_back({Rect(x, baseline + f.size * 0.1f, a.ink, thickness), f.color});
        }
    }

    void AddText(const TextSpan& span) {
        format_ = &span.format;
        const TextFormat& f = span.format;
        std::string text = span.text;
        if (o_.singleLine) std::replace(text.begin(), text.end(), '\n', ' ');
        std::erase(text, '\r');
        const FontChain& chain = FontLibrary::inst().Chain(f.font, f.bold, f.italic);
        const Metrics m = MetricsOf(f);
        // Words: the text between break opportunities, each with its trailing spaces.
        size_t wordStart = 0, i = 0, trailing = std::string::npos;
        char32_t prev = 0;
        auto flush = [&](size_t end) {
            if (end > wordStart) AddWord(text, wordStart, end, trailing == std::string::npos ? end : trailing, chain, f, m);
            wordStart = end;
            trailing = std::string::npos;
        };
        while (i < text.size()) {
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
        flush(text.size());
    }

    void AddWord(const std::string& text, size_t begin, size_t end, size_t spacesAt, const FontChain& chain,
                 const TextFormat& f, Metrics m) {
        Atom a;
        a.format = &f;
        a.ascent = m.ascent;
        a.descent = m.descent;
        a.glyphs = TextShaper::Shape(text, begin, end, chain, f.size);
        for (size_t g = 0; g < a.glyphs.size(); ++g) {
            if (f.letterSpacing != 0 && (g + 1 == a.glyphs.size() || a.glyphs[g + 1].cluster != a.glyphs[g].cluster))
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

    // A word wider than the line: broken between characters (clusters), at least one per line.
    void Split(Atom a) {
        const float trailingSpaces = a.advance - a.ink;
        size_t g = 0;
        while (g < a.glyphs.size()) {
            Atom piece = a;
            piece.glyphs.clear();
            piece.advance = 0;
            while (g < a.glyphs.size()) {
                size_t e = g;
                float w = 0;
                while (e < a.glyphs.size() && a.glyphs[e].cluster == a.glyphs[g].cluster) w += a.glyphs[e++].advance;
                if (!piece.glyphs.empty() && line_.x + piece.advance + w > o_.maxWidth) break;
                piece.glyphs.insert(piece.glyphs.end(), a.glyphs.begin() + static_cast<long>(g),
                                    a.glyphs.begin() + static_cast<long>(e));
                piece.advance += w;
                g = e;
            }
            piece.ink = g < a.glyphs.size() ? piece.advance : std::max(0.0f, piece.advance - trailingSpaces);
            Append(std::move(piece));
            if (g < a.glyphs.size()) EndLine();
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
    std::vector<Line> lines_;
    Line line_;
};

TextLayout TextLayout::Build(const std::vector<TextSpan>& spans, const LayoutOptions& options) {
    LayoutBuilder b(options);
    for (const TextSpan& s : spans) b.Add(s);
    return b.Finish();
}

}  // namespace engine::text
