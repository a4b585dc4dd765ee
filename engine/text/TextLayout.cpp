/*
 * Turns spans into placed glyphs, boxes and underlines. Build joins the spans into one paragraph
 * text, has its directions analysed and feeds each span to a LayoutBuilder, which cuts it into
 * words, shapes them and fills lines as it goes. Finish then stacks and aligns the lines, since
 * only there are all widths and heights known. Atoms, lines and glyphs refer to each other by
 * index and to the paragraph by byte offset, so the stores may grow in between. Formats are held
 * by pointer, so the spans must outlive the build.
 */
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

// The smallest unit placed on a line: a word with its trailing spaces, a piece of a split word, or
// a box. Its glyphs are a range of the shared store, so copying an atom copies no glyphs.
struct Atom {
    enum class Kind { Glyphs, Box, Break };
    Kind kind = Kind::Glyphs;
    size_t glyphBegin = 0, glyphEnd = 0;  // its glyphs in the builder's glyph store
    // The advance moves the pen for what follows; the ink decides whether the atom fits and how
    // wide the line counts for alignment.
    float advance = 0, ink = 0;           // ink: without trailing spaces
    float ascent = 0, descent = 0;
    const TextFormat* format = nullptr;
    int tag = 0;
    Vector2 boxSize;
    float x = 0;                // within its line
    size_t begin = 0, end = 0;  // bytes of the paragraph text it shows
    size_t inkEnd = 0;          // where its trailing spaces start
};

// A range of consecutive atoms and the running measures Append gathers. While the line is being
// filled, x is where the next atom goes, trailing spaces included.
struct Line {
    size_t atomBegin = 0, atomEnd = 0;  // its atoms in the builder's atom store
    float x = 0, ink = 0, ascent = 0, descent = 0, spacing = 0;
    bool empty() const { return atomBegin == atomEnd; }
};

// What a layout is built with, kept between builds (one per thread) so that laying out a text no longer
// than the ones before allocates nothing.
struct Workspace {
    std::string text;
    std::vector<std::pair<size_t, size_t>> ranges;
    BidiText bidi;
    std::vector<ShapedGlyph> glyphs;
    std::vector<Atom> atoms;
    std::vector<Line> lines;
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

// Builds one paragraph in a single use: Add for each span in order, then Finish once. It works on
// the workspace's stores through references, so the workspace must not serve another build
// meanwhile, and its text and bidi levels must be ready before the first Add.
class LayoutBuilder {
public:
    LayoutBuilder(const LayoutOptions& o, Workspace& w)
        : o_(o),
          wrap_(o.wordWrap && !o.singleLine && o.maxWidth > 0),
          format_(&o.base),
          text_(w.text),
          bidi_(w.bidi),
          glyphs_(w.glyphs),
          atoms_(w.atoms),
          lines_(w.lines) {
        glyphs_.clear();
        atoms_.clear();
        lines_.clear();
    }

    // `begin`, `end`: the span's bytes in the paragraph text.
    void Add(const TextSpan& span, size_t begin, size_t end) {
        switch (span.kind) {
            case TextSpan::Kind::Text:
                AddText(span, begin, end);
                break;
            case TextSpan::Kind::Box: {
                // Set for boxes and breaks too, because EndLine takes the line spacing, and the
                // metrics of an empty line, from the latest format.
                format_ = &span.format;
                Atom a;
                a.kind = Atom::Kind::Box;
                a.advance = a.ink = span.boxSize.x;
                // The box stands on the baseline, so its whole height is ascent and its descent
                // stays 0.
                a.ascent = span.boxSize.y;
                a.tag = span.tag;
                a.boxSize = span.boxSize;
                a.format = &span.format;
                a.begin = begin;
                a.end = a.inkEnd = end;
                Place(a);
                break;
            }
            case TextSpan::Kind::LineBreak:
                format_ = &span.format;
                if (!o_.singleLine) EndLine();
                break;
        }
    }

    void Finish(TextLayout& out) {
        // Closes the last line even when nothing is on it: an empty text has one line, and a text
        // ending in a line break gets an empty one after it.
        EndLine();
        out.width_ = out.height_ = 0;
        out.glyphs_.clear();
        out.boxes_.clear();
        out.rules_.clear();
        out.lines_.clear();
        float top = 0;
        for (size_t i = 0; i < lines_.size(); ++i) {
            const Line& l = lines_[i];
            out.width_ = std::max(out.width_, l.ink);
            LineInfo info{top, l.ascent + l.descent, top + l.ascent, l.ink};
            out.lines_.push_back(info);
            // Spacing goes between lines but not below the last: two lines of height 24 with
            // spacing 3 make 51.
            top += info.height + (i + 1 < lines_.size() ? l.spacing : 0);
        }
        out.height_ = top;
        // Without a maximum width, lines align within the widest of them, which is why this waits
        // for the first loop to end.
        const float alignWidth = o_.maxWidth > 0 ? o_.maxWidth : out.width_;
        for (size_t i = 0; i < lines_.size(); ++i) {
            const LineInfo& info = out.lines_[i];
            float x0 = 0;
            // In a width of 100, a line of 60 starts at 20 when centred and at 40 when
            // right-aligned. An unwrapped line wider than the width gets a negative start.
            if (o_.align == TextAlign::Center) x0 = (alignWidth - info.width) * 0.5f;
            if (o_.align == TextAlign::Right) x0 = alignWidth - info.width;
            // Without mixed directions the atoms already stand in drawing order and the x from
            // Append holds. Otherwise the order changes and EmitVisual works out new positions.
            if (bidi_.mixed())
                EmitVisual(lines_[i], x0, info.baseline, out);
            else
                for (size_t a = lines_[i].atomBegin; a < lines_[i].atomEnd; ++a)
                    Emit(atoms_[a], x0, info.baseline, out);
        }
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
        for (size_t i = a.glyphBegin; i < a.glyphEnd; ++i) {
            const ShapedGlyph& g = glyphs_[i];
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
        // A sixteenth of the size, but at least one unit: 1.5 at size 24, 1 at size 16 and below.
        out.rules_.push_back({Rect(x, baseline + f.size * 0.1f, width, thickness), f.color});
    }

    // A line with right-to-left text: its pieces (boxes, and the glyphs of each shaping run of a word) go
    // where the bidi reordering puts their characters; a run's own glyphs are in visual order already.
    // The line's trailing spaces are left out so that they do not push the text off its alignment.
    void EmitVisual(const Line& line, float x0, float baseline, TextLayout& out) const {
        if (line.empty()) return;
        // The bytes the whole line covers, since the reordering works on a line and not on single
        // words.
        size_t begin = atoms_[line.atomBegin].begin, end = atoms_[line.atomBegin].end;
        for (size_t ai = line.atomBegin; ai < line.atomEnd; ++ai) {
            begin = std::min(begin, atoms_[ai].begin);
            end = std::max(end, atoms_[ai].end);
        }
        const std::vector<int> places = bidi_.VisualPlaces(begin, end);
        auto placeOf = [&](size_t byte) { return byte >= begin && byte < end ? places[byte - begin] : 0; };
        struct Piece {
            int place;
            const Atom* atom;
            std::vector<const ShapedGlyph*> glyphs;
        };
        std::vector<Piece> pieces;
        for (size_t ai = line.atomBegin; ai < line.atomEnd; ++ai) {
            const Atom& a = atoms_[ai];
            if (a.kind == Atom::Kind::Box) {
                pieces.push_back({placeOf(a.begin), &a, {}});
                continue;
            }
            const bool last = ai + 1 == line.atomEnd;
            for (size_t g = a.glyphBegin; g < a.glyphEnd;) {
                // Starts at the largest value so that the first glyph's place replaces it; a piece
                // is then sorted by the leftmost place among its characters.
                Piece p{INT_MAX, &a, {}};
                const uint32_t run = glyphs_[g].run;
                for (; g < a.glyphEnd && glyphs_[g].run == run; ++g) {
                    const ShapedGlyph& sg = glyphs_[g];
                    // Tested by cluster and not by position in the run, because in a right-to-left
                    // run the trailing spaces come first.
                    if (last && sg.cluster >= a.inkEnd) continue;
                    p.place = std::min(p.place, placeOf(sg.cluster));
                    p.glyphs.push_back(&sg);
                }
                if (!p.glyphs.empty()) pieces.push_back(std::move(p));
            }
        }
        // Stable, so that pieces with equal places stay in reading order.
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
        // Hands on the word that ends at `at` and starts the next one there. Nothing is added when
        // no bytes have gathered, as after a line feed at the start of a span.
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
                // Steps over the line feed, which flush left as the start of the next word, so
                // that it is never shaped.
                wordStart = i;
                // Zero means there is no character before, so no break is looked for ahead of the
                // new line's first one.
                prev = 0;
                continue;
            }
            if (prev != 0 && LineBreakRules::CanBreakBetween(prev, cp)) flush(at);
            if (LineBreakRules::IsSpace(cp)) {
                // Keeps the first space of a row and is reset by the next visible character. In
                // "ab" followed by two spaces, trailing stays at byte 2 and the word's ink ends
                // there.
                if (trailing == std::string::npos) trailing = at;
            } else {
                trailing = std::string::npos;
            }
            prev = cp;
        }
        flush(end);
    }

    // Shapes one word onto the end of the glyph store, measures it and places it. The shaper gets
    // the whole paragraph and a byte range, so letters can still join across the word's edges.
    void AddWord(size_t begin, size_t end, size_t spacesAt, const FontChain& chain, const TextFormat& f,
                 Metrics m) {
        Atom a;
        a.format = &f;
        a.ascent = m.ascent;
        a.descent = m.descent;
        a.begin = begin;
        a.end = end;
        a.inkEnd = spacesAt;
        a.glyphBegin = glyphs_.size();
        TextShaper::Shape(text_, begin, end, chain, f.size, bidi_.byteLevels(), glyphs_);
        a.glyphEnd = glyphs_.size();
        for (size_t g = a.glyphBegin; g < a.glyphEnd; ++g) {
            // Added once per cluster, on its last glyph, so that a letter and its marks are not
            // pulled apart.
            if (f.letterSpacing != 0 && (g + 1 == a.glyphEnd || glyphs_[g + 1].cluster != glyphs_[g].cluster))
                glyphs_[g].advance += f.letterSpacing;
            a.advance += glyphs_[g].advance;
            // A right-to-left word has its trailing spaces at the front of its glyphs, so they are
            // told by cluster and not by index.
            if (glyphs_[g].cluster < spacesAt) a.ink += glyphs_[g].advance;
        }
        Place(a);
    }

    // Only the ink has to fit; trailing spaces may hang over the edge. With a width of 100 and the
    // pen at 60, a word with ink 40 and advance 46 stays on the line.
    void Place(Atom a) {
        if (wrap_ && !line_.empty() && line_.x + a.ink > o_.maxWidth) EndLine();
        // The line is empty by now if the atom did not fit, so this holds just for a word wider
        // than a full line. Boxes can't be split and stick out instead.
        if (wrap_ && a.kind == Atom::Kind::Glyphs && line_.x + a.ink > o_.maxWidth) {
            Split(a);
            return;
        }
        Append(a);
    }

    // A word wider than the line: broken between characters (clusters) in reading order, at least one per
    // line; each piece keeps its glyphs in the order shaping gave them (visual, in a right-to-left run).
    // The pieces' glyphs are copied to the end of the glyph store.
    void Split(const Atom& a) {
        const float trailingSpaces = a.advance - a.ink;
        // Looks the glyph up by index on each call, because the loop below appends to the same
        // store and may move it.
        auto glyph = [&](size_t i) -> const ShapedGlyph& { return glyphs_[a.glyphBegin + i]; };
        std::vector<size_t> order(a.glyphEnd - a.glyphBegin);
        std::iota(order.begin(), order.end(), size_t{0});
        // Sorts indices, not glyphs: a right-to-left word is stored last character first, but has
        // to be broken from its first character on.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t l, size_t r) { return glyph(l).cluster < glyph(r).cluster; });
        size_t g = 0;
        while (g < order.size()) {
            Atom piece = a;
            piece.advance = 0;
            if (g > 0) piece.begin = glyph(order[g]).cluster;
            std::vector<size_t> taken;
            while (g < order.size()) {
                const uint32_t cluster = glyph(order[g]).cluster;
                size_t e = g;
                float w = 0;
                while (e < order.size() && glyph(order[e]).cluster == cluster) w += glyph(order[e++]).advance;
                // The first cluster is taken whatever its width, or a very narrow line would loop
                // forever. With a width of 100 and clusters of 30, three are taken and the fourth,
                // reaching 120, starts the next line.
                if (!taken.empty() && line_.x + piece.advance + w > o_.maxWidth) break;
                taken.insert(taken.end(), order.begin() + static_cast<long>(g),
                             order.begin() + static_cast<long>(e));
                piece.advance += w;
                g = e;
            }
            // Back from reading order to the order shaping gave.
            std::sort(taken.begin(), taken.end());
            piece.glyphBegin = glyphs_.size();
            for (size_t i : taken) {
                const ShapedGlyph copy = glyph(i);
                glyphs_.push_back(copy);
            }
            piece.glyphEnd = glyphs_.size();
            // Trailing spaces belong to the end of the word, so only the last piece leaves them
            // out. It may hold fewer of them than the word had, hence the floor of 0.
            piece.ink = g < order.size() ? piece.advance : std::max(0.0f, piece.advance - trailingSpaces);
            if (g < order.size()) piece.end = piece.inkEnd = glyph(order[g]).cluster;
            Append(piece);
            // The last piece leaves its line open, so the following text continues behind it.
            if (g < order.size()) EndLine();
        }
    }

    void Append(Atom a) {
        a.x = line_.x;
        // Overwritten, not summed: spaces of earlier atoms now lie inside the line and count, and
        // only this atom's own are left out. After an atom with ink 30 and advance 35, one with
        // ink 20 makes 55.
        line_.ink = a.x + a.ink;
        line_.x += a.advance;
        line_.ascent = std::max(line_.ascent, a.ascent);
        line_.descent = std::max(line_.descent, a.descent);
        atoms_.push_back(a);
        line_.atomEnd = atoms_.size();
    }

    void EndLine() {
        // An empty line still needs a height, which the current format gives; before the first
        // span that is the base format.
        if (line_.empty()) {
            const Metrics m = MetricsOf(*format_);
            line_.ascent = m.ascent;
            line_.descent = m.descent;
        }
        line_.spacing = format_->lineSpacing;
        lines_.push_back(line_);
        line_ = Line{};
        // Both ends start at the store's end, which is what marks the new line as empty until
        // Append moves atomEnd.
        line_.atomBegin = line_.atomEnd = atoms_.size();
    }

    const LayoutOptions& o_;
    const bool wrap_;
    const TextFormat* format_;
    const std::string& text_;  // the paragraph: every span's text, boxes as U+FFFC, breaks as line feeds
    const BidiText& bidi_;
    std::vector<ShapedGlyph>& glyphs_;
    std::vector<Atom>& atoms_;
    std::vector<Line>& lines_;
    Line line_;
};

TextLayout TextLayout::Build(const std::vector<TextSpan>& spans, const LayoutOptions& options) {
    TextLayout out;
    Build(spans, options, out);
    return out;
}

void TextLayout::Build(const std::vector<TextSpan>& spans, const LayoutOptions& options, TextLayout& out) {
    // A build from inside another (a font's log line heard by a listener that lays out text) gets a
    // workspace of its own.
    thread_local Workspace kept;
    thread_local bool keptInUse = false;
    Workspace fresh;
    // Chosen before the claim below sets the flag; the other way round, every build would take the
    // fresh workspace.
    Workspace& w = keptInUse ? fresh : kept;
    struct Claim {
        bool& inUse;
        const bool claimed;
        // Remembers whether the flag was free, so that a nested build leaves it set for the outer
        // one. The destructor clears it on every way out, exceptions included.
        explicit Claim(bool& flag) : inUse(flag), claimed(!flag) { inUse = true; }
        ~Claim() {
            if (claimed) inUse = false;
        }
    } claim(keptInUse);
    // One paragraph text for all spans, so that bidi levels and shaping context cross format changes.
    std::string& text = w.text;
    std::vector<std::pair<size_t, size_t>>& ranges = w.ranges;
    text.clear();
    ranges.clear();
    for (const TextSpan& s : spans) {
        const size_t begin = text.size();
        switch (s.kind) {
            case TextSpan::Kind::Text:
                // A tab is a space; other control characters have no glyph in any face and are dropped.
                for (char c : s.text) {
                    // Bytes of multi-byte characters are negative where char is signed and would
                    // fail the range test without the cast.
                    const auto u = static_cast<unsigned char>(c);
                    if (c == '\t' || (c == '\n' && options.singleLine))
                        text += ' ';
                    else if (c == '\n' || (u >= 0x20 && u != 0x7F))
                        text += c;
                }
                break;
            case TextSpan::Kind::Box:
                // Gives the box bytes of its own in the paragraph, so that the bidi reordering can
                // place it among the words.
                Utf8::Append(text, 0xFFFC);
                break;
            case TextSpan::Kind::LineBreak:
                if (!options.singleLine) text += '\n';
                break;
        }
        // One entry for each span, empty ones too, as the loop below pairs spans and ranges by
        // index.
        ranges.emplace_back(begin, text.size());
    }
    // Needs the finished paragraph, and must come before the first Add, because words are shaped
    // with its levels.
    w.bidi.Analyse(text);
    LayoutBuilder b(options, w);
    for (size_t i = 0; i < spans.size(); ++i) b.Add(spans[i], ranges[i].first, ranges[i].second);
    b.Finish(out);
}

}  // namespace engine::text
