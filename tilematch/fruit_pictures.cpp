/*
 * Draws the twenty tile pictures as vector shapes and registers them in the renderer's image store
 * under resource paths. Each painter works through Pen in a unit box, and Pen scales its
 * coordinates to pixels and appends to a DrawList. Later shapes cover earlier ones, so the order
 * of calls inside a painter is part of the picture. DrawFruit picks the painter for a kind from
 * kFruits, and ItemPictureId fills a store on first use and then only looks up ids.
 */
#include "tilematch/fruit_pictures.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "platform/render/render_system.h"

namespace tilematch {

namespace {

using platform::Color;
using platform::DrawList;

// Draws in a unit box (x right, y down, 0..1) scaled to the picture.
class Pen {
  public:
    // Pen keeps a reference to the list, so the list must outlive it.
    Pen(DrawList& list, float pixels) : list_(list), s_(pixels) {}

    // x and y give the centre, w and h the full width and height. The outline width is in box
    // units as well, so it grows with the picture; 0 leaves the outline unset.
    void Ellipse(float x, float y, float w, float h, Color c, float outline = 0.03f) {
        auto& cmd = list_.FillEllipse({x * s_, y * s_}, {w * s_, h * s_}, c);
        if (outline > 0.0f) {
            cmd.outlineWidth = outline * s_;
            cmd.outlineColor = Darker(c, 0.45f);
        }
    }
    void Circle(float x, float y, float d, Color c, float outline = 0.03f) {
        Ellipse(x, y, d, d, c, outline);
    }
    // The points are taken by value, so scaling them does not touch the caller's list.
    void Poly(std::vector<glm::vec2> points, Color c, float outline = 0.03f) {
        for (glm::vec2& p : points) {
            p *= s_;
        }
        auto& cmd = list_.FillPolygon(points, c);
        if (outline > 0.0f) {
            list_.StrokePolyline(cmd.points, outline * s_, Darker(c, 0.45f), true);
        }
    }
    // Both the points and the width are in box units. The round caps give stems and seams soft
    // ends.
    void Line(std::vector<glm::vec2> points, float width, Color c) {
        for (glm::vec2& p : points) {
            p *= s_;
        }
        list_.StrokePolyline(std::move(points), width * s_, c).roundCaps = true;
    }
    // A leaf from base (x, y) pointing at angle degrees (0 = right, 90 = up).
    void Leaf(float x, float y, float length, float angle, Color c) {
        const float a = angle * std::numbers::pi_v<float> / 180.0f;
        // y grows downwards, so the sine is negated to make 90 degrees point up: d becomes (0, -1)
        // and the tip lies above the base.
        const glm::vec2 d{std::cos(a), -std::sin(a)};
        const glm::vec2 n{-d.y, d.x};
        const glm::vec2 b{x, y};
        // Four corners: base, one side at half length, tip, other side. A leaf of length 0.25 is
        // widest 0.125 from its base, 0.055 to each side. The smaller outline keeps such a thin
        // shape from filling up with the dark edge.
        Poly({b, b + d * (0.5f * length) + n * (0.22f * length), b + d * length,
              b + d * (0.5f * length) - n * (0.22f * length)},
             c, 0.02f);
    }
    // A soft highlight spot.
    void Shine(float x, float y, float d) { Ellipse(x, y, d, d * 0.6f, Color(1, 1, 1, 0.55f), 0); }
    // A wedge outline of a round fruit: a circle approximated by n points.
    static std::vector<glm::vec2> Round(float cx, float cy, float rx, float ry, int n,
                                        float squeezeTop = 0.0f) {
        std::vector<glm::vec2> pts;
        for (int i = 0; i < n; ++i) {
            // The product is already a float when it is divided by n, so i / n is not cut to 0.
            const float t = 2.0f * std::numbers::pi_v<float> * i / n;
            // The first point is the top, and the next ones run clockwise on screen.
            float y = cy - ry * std::cos(t);
            // Only points above the centre are pulled inwards. The apple's 0.12 shrinks its upper
            // half-width factor from 0.36 to about 0.317.
            const float x = cx + rx * std::sin(t) * (1.0f - squeezeTop * (y < cy ? 1.0f : 0.0f));
            pts.push_back({x, y});
        }
        return pts;
    }
    // k is the share of black: 0 keeps the colour, 1 gives black.
    static Color Darker(Color c, float k) { return Color::Lerp(c, Color::Black(), k); }

  private:
    DrawList& list_;
    // Pixels per box unit, which is the side of the picture.
    float s_;
};

const Color kLeaf = Color::Hex(0x3fae49);
const Color kStem = Color::Hex(0x7a4a23);

void Apple(Pen& p) {
    // Drawn before the body, whose top is at 0.58 - 0.34 = 0.24, so the stem's lower end at 0.32
    // disappears behind it.
    p.Line({{0.5f, 0.32f}, {0.54f, 0.14f}}, 0.05f, kStem);
    p.Poly(Pen::Round(0.5f, 0.58f, 0.36f, 0.34f, 28, 0.12f), Color::Hex(0xe8333a));
    p.Leaf(0.55f, 0.2f, 0.25f, 30, kLeaf);
    p.Shine(0.36f, 0.46f, 0.14f);
}
void Orange(Pen& p) {
    p.Circle(0.5f, 0.55f, 0.72f, Color::Hex(0xff9418));
    for (const auto& d : std::array<glm::vec2, 5>{
             {{0.35f, 0.6f}, {0.6f, 0.7f}, {0.62f, 0.45f}, {0.45f, 0.78f}, {0.72f, 0.58f}}}) {
        // No outline here: the default width of 0.03 is as large as the dot itself.
        p.Circle(d.x, d.y, 0.03f, Color::Hex(0xe07800), 0);
    }
    p.Leaf(0.5f, 0.2f, 0.22f, 20, kLeaf);
    p.Shine(0.36f, 0.4f, 0.14f);
}
void Banana(Pen& p) {
    // The first five points follow the outer, lower curve from left to right, the other five
    // return along the inner curve.
    p.Poly({{0.15f, 0.3f},
            {0.22f, 0.55f},
            {0.4f, 0.75f},
            {0.65f, 0.82f},
            {0.88f, 0.72f},
            {0.86f, 0.66f},
            {0.64f, 0.68f},
            {0.44f, 0.6f},
            {0.3f, 0.45f},
            {0.24f, 0.26f}},
           Color::Hex(0xffd93b));
    p.Line({{0.14f, 0.3f}, {0.22f, 0.22f}}, 0.06f, kStem);
    p.Circle(0.88f, 0.7f, 0.06f, kStem, 0);
}
void Grapes(Pen& p) {
    const Color c = Color::Hex(0x8e44c7);
    // Listed roughly from top to bottom. Neighbours are closer than the diameter of 0.2, so lower
    // grapes overlap the ones above them.
    const std::array<glm::vec2, 10> g{{{0.35f, 0.35f},
                                       {0.5f, 0.33f},
                                       {0.65f, 0.35f},
                                       {0.42f, 0.49f},
                                       {0.58f, 0.49f},
                                       {0.28f, 0.48f},
                                       {0.72f, 0.48f},
                                       {0.5f, 0.63f},
                                       {0.38f, 0.62f},
                                       {0.5f, 0.77f}}};
    p.Line({{0.5f, 0.28f}, {0.52f, 0.12f}}, 0.05f, kStem);
    for (const auto& d : g) {
        p.Circle(d.x, d.y, 0.2f, c);
        // Drawn together with its own grape, so a later grape can cover the highlight as well.
        p.Circle(d.x - 0.04f, d.y - 0.04f, 0.05f, Color(1, 1, 1, 0.5f), 0);
    }
    p.Leaf(0.52f, 0.2f, 0.24f, 160, kLeaf);
}
void Strawberry(Pen& p) {
    p.Poly({{0.18f, 0.35f},
            {0.82f, 0.35f},
            {0.78f, 0.55f},
            {0.62f, 0.78f},
            {0.5f, 0.88f},
            {0.38f, 0.78f},
            {0.22f, 0.55f}},
           Color::Hex(0xf0323f));
    for (int i = 0; i < 9; ++i) {
        // Seeds lie in rows of four, the second row shifted by 0.05. For i = 5 the column is 1 and
        // the row 1, giving x = 0.3 + 0.12 + 0.05 = 0.47 and y = 0.57.
        p.Ellipse(0.3f + 0.12f * (i % 4) + (i / 4 % 2) * 0.05f, 0.45f + 0.12f * (i / 4), 0.03f,
                  0.045f, Color::Hex(0xffe28a), 0);
    }
    // The leafy crown comes last because it has to lie over the body's flat top edge at 0.35.
    p.Poly({{0.25f, 0.32f},
            {0.38f, 0.22f},
            {0.5f, 0.3f},
            {0.62f, 0.22f},
            {0.75f, 0.32f},
            {0.5f, 0.4f}},
           kLeaf, 0.02f);
}
void Cherry(Pen& p) {
    // One bent line makes both stalks. Its ends lie inside the two fruits, which are drawn
    // afterwards and hide them.
    p.Line({{0.32f, 0.62f}, {0.5f, 0.2f}, {0.7f, 0.58f}}, 0.045f, kStem);
    p.Circle(0.32f, 0.66f, 0.34f, Color::Hex(0xd81b3a));
    p.Circle(0.7f, 0.62f, 0.34f, Color::Hex(0xc3112f));
    p.Leaf(0.5f, 0.2f, 0.22f, 10, kLeaf);
    p.Shine(0.25f, 0.6f, 0.1f);
    p.Shine(0.63f, 0.56f, 0.1f);
}
void Watermelon(Pen& p) {
    p.Poly({{0.1f, 0.4f}, {0.9f, 0.4f}, {0.78f, 0.66f}, {0.5f, 0.8f}, {0.22f, 0.66f}},
           Color::Hex(0x2f9e44));
    // The flesh leaves 0.02 of rind at the top but 0.08 at the bottom, so the slice reads as cut
    // along its upper edge.
    p.Poly({{0.17f, 0.42f}, {0.83f, 0.42f}, {0.73f, 0.62f}, {0.5f, 0.72f}, {0.27f, 0.62f}},
           Color::Hex(0xff4d5e), 0);
    for (const auto& d : std::array<glm::vec2, 5>{
             {{0.35f, 0.5f}, {0.5f, 0.55f}, {0.65f, 0.5f}, {0.43f, 0.62f}, {0.57f, 0.62f}}}) {
        p.Ellipse(d.x, d.y, 0.035f, 0.055f, Color::Hex(0x2b1b17), 0);
    }
}
void Pear(Pen& p) {
    // The corners mirror each other around x = 0.5, so moving one means moving its partner too.
    p.Poly({{0.5f, 0.2f},
            {0.6f, 0.26f},
            {0.63f, 0.42f},
            {0.76f, 0.6f},
            {0.72f, 0.8f},
            {0.5f, 0.88f},
            {0.28f, 0.8f},
            {0.24f, 0.6f},
            {0.37f, 0.42f},
            {0.4f, 0.26f}},
           Color::Hex(0xb6d93a));
    p.Line({{0.5f, 0.22f}, {0.47f, 0.1f}}, 0.05f, kStem);
    p.Leaf(0.49f, 0.15f, 0.2f, 20, kLeaf);
    p.Shine(0.38f, 0.62f, 0.12f);
}
void Lemon(Pen& p) {
    // Single corners at x = 0.1 and x = 0.9 form the two pointed ends.
    p.Poly({{0.1f, 0.52f},
            {0.2f, 0.38f},
            {0.38f, 0.28f},
            {0.62f, 0.28f},
            {0.8f, 0.38f},
            {0.9f, 0.52f},
            {0.8f, 0.66f},
            {0.62f, 0.76f},
            {0.38f, 0.76f},
            {0.2f, 0.66f}},
           Color::Hex(0xfff13b));
    p.Shine(0.38f, 0.42f, 0.16f);
}
void Pineapple(Pen& p) {
    // The leaves go first: their bases at 0.36 and 0.38 lie below the body's top edge at 0.35 and
    // are covered by it.
    p.Leaf(0.5f, 0.36f, 0.3f, 90, kLeaf);
    p.Leaf(0.47f, 0.38f, 0.26f, 125, kLeaf);
    p.Leaf(0.53f, 0.38f, 0.26f, 55, kLeaf);
    p.Ellipse(0.5f, 0.63f, 0.46f, 0.56f, Color::Hex(0xf7b731));
    for (int i = 0; i < 3; ++i) {
        // Each pass moves one crossing pair of lines down by 0.13, which builds the diamond
        // pattern.
        const float o = 0.13f * i;
        p.Line({{0.34f, 0.45f + o}, {0.66f, 0.6f + o}}, 0.02f, Color::Hex(0xb7791f));
        p.Line({{0.66f, 0.45f + o}, {0.34f, 0.6f + o}}, 0.02f, Color::Hex(0xb7791f));
    }
}
void Peach(Pen& p) {
    p.Circle(0.5f, 0.56f, 0.7f, Color::Hex(0xffa07a));
    // The seam bends to the left, and the highlight sits on the right half, clear of it.
    p.Line({{0.5f, 0.24f}, {0.44f, 0.5f}, {0.48f, 0.8f}}, 0.025f, Color::Hex(0xe0704f));
    p.Leaf(0.52f, 0.22f, 0.24f, 35, kLeaf);
    p.Shine(0.65f, 0.45f, 0.14f);
}
void Kiwi(Pen& p) {
    // Skin, flesh and core share one centre, so they must be drawn from largest to smallest.
    p.Circle(0.5f, 0.52f, 0.76f, Color::Hex(0x8a5a2b));
    p.Circle(0.5f, 0.52f, 0.62f, Color::Hex(0x8fd14f), 0.0f);
    p.Circle(0.5f, 0.52f, 0.2f, Color::Hex(0xf2f7c8), 0.0f);
    for (int i = 0; i < 10; ++i) {
        // Ten seeds, 36 degrees apart, on a ring of radius 0.18, between the core's radius of 0.1
        // and the flesh's 0.31.
        const float a = 2.0f * std::numbers::pi_v<float> * i / 10;
        p.Ellipse(0.5f + 0.18f * std::cos(a), 0.52f + 0.18f * std::sin(a), 0.035f, 0.035f,
                  Color::Hex(0x222222), 0);
    }
}
void Plum(Pen& p) {
    p.Ellipse(0.5f, 0.56f, 0.62f, 0.7f, Color::Hex(0x5b3f9e));
    p.Line({{0.5f, 0.22f}, {0.55f, 0.12f}}, 0.045f, kStem);
    p.Shine(0.38f, 0.44f, 0.14f);
}
void Coconut(Pen& p) {
    p.Circle(0.5f, 0.55f, 0.74f, Color::Hex(0x7b4b2a));
    p.Ellipse(0.5f, 0.55f, 0.5f, 0.4f, Color::Hex(0xfffaf0), 0.02f);
    // The two dark spots end at about 0.335, just above the white flesh that begins at 0.35.
    p.Circle(0.42f, 0.3f, 0.07f, Color::Hex(0x3e2415), 0);
    p.Circle(0.58f, 0.3f, 0.07f, Color::Hex(0x3e2415), 0);
}
void Blueberry(Pen& p) {
    const Color c = Color::Hex(0x3b5bdb);
    p.Circle(0.34f, 0.62f, 0.4f, c);
    // The three berries overlap, so each gets a slightly different shade to stay apart from its
    // neighbours.
    p.Circle(0.66f, 0.62f, 0.4f, Pen::Darker(c, 0.1f));
    p.Circle(0.5f, 0.36f, 0.4f, Color::Lerp(c, Color::White(), 0.1f));
    p.Poly({{0.44f, 0.3f}, {0.5f, 0.36f}, {0.56f, 0.3f}, {0.5f, 0.42f}}, Color::Hex(0x1c2f7a), 0);
}
void Mango(Pen& p) {
    p.Poly({{0.3f, 0.22f},
            {0.55f, 0.18f},
            {0.78f, 0.3f},
            {0.86f, 0.55f},
            {0.75f, 0.8f},
            {0.5f, 0.88f},
            {0.26f, 0.78f},
            {0.17f, 0.5f}},
           Color::Hex(0xff7b22));
    // The blush reuses two corners of the body, (0.78, 0.3) and (0.86, 0.55), so it follows the
    // right edge; those corners have to move together.
    p.Poly({{0.55f, 0.2f}, {0.78f, 0.3f}, {0.86f, 0.55f}, {0.7f, 0.4f}}, Color::Hex(0xff3d3d), 0);
    p.Leaf(0.42f, 0.2f, 0.24f, 150, kLeaf);
}
void Avocado(Pen& p) {
    p.Poly({{0.5f, 0.14f},
            {0.64f, 0.22f},
            {0.7f, 0.45f},
            {0.8f, 0.66f},
            {0.72f, 0.86f},
            {0.5f, 0.92f},
            {0.28f, 0.86f},
            {0.2f, 0.66f},
            {0.3f, 0.45f},
            {0.36f, 0.22f}},
           Color::Hex(0x2d6a2f));
    // The flesh is a smaller copy of the skin's shape, without an outline so that the skin forms
    // its border.
    p.Poly({{0.5f, 0.22f},
            {0.6f, 0.3f},
            {0.64f, 0.48f},
            {0.72f, 0.66f},
            {0.66f, 0.8f},
            {0.5f, 0.85f},
            {0.34f, 0.8f},
            {0.28f, 0.66f},
            {0.36f, 0.48f},
            {0.4f, 0.3f}},
           Color::Hex(0xd4e87a), 0);
    p.Circle(0.5f, 0.66f, 0.28f, Color::Hex(0x8b5a2b));
}
void Pomegranate(Pen& p) {
    // The crown's foot at 0.22 is just below the top of the body at 0.21, so the body drawn next
    // hides the joint.
    p.Poly({{0.42f, 0.22f}, {0.46f, 0.12f}, {0.5f, 0.2f}, {0.54f, 0.12f}, {0.58f, 0.22f}},
           Color::Hex(0xa51d2d), 0.02f);
    p.Circle(0.5f, 0.56f, 0.7f, Color::Hex(0xb8232f));
    p.Shine(0.36f, 0.44f, 0.14f);
}
void Lime(Pen& p) {
    p.Circle(0.5f, 0.52f, 0.74f, Color::Hex(0x4caf2a));
    p.Circle(0.5f, 0.52f, 0.6f, Color::Hex(0xc9f27a), 0);
    for (int i = 0; i < 8; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * i / 8;
        // Eight spokes, 45 degrees apart. Their length of 0.28 keeps them inside the flesh, whose
        // radius is 0.3.
        p.Line({{0.5f, 0.52f}, {0.5f + 0.28f * std::cos(a), 0.52f + 0.28f * std::sin(a)}}, 0.025f,
               Color::Hex(0x8cd13f));
    }
}
void DragonFruit(Pen& p) {
    p.Ellipse(0.5f, 0.56f, 0.62f, 0.72f, Color::Hex(0xff3e9d));
    p.Leaf(0.3f, 0.45f, 0.22f, 160, Color::Hex(0x8bd64a));
    p.Leaf(0.7f, 0.45f, 0.22f, 20, Color::Hex(0x8bd64a));
    // Angles 200 and -20 point slightly downwards to the left and right, mirroring the upper pair
    // at 160 and 20.
    p.Leaf(0.32f, 0.72f, 0.2f, 200, Color::Hex(0x8bd64a));
    p.Leaf(0.68f, 0.72f, 0.2f, -20, Color::Hex(0x8bd64a));
    p.Leaf(0.5f, 0.22f, 0.18f, 90, Color::Hex(0x8bd64a));
}

using FruitPainter = void (*)(Pen&);
// The position decides the kind: index 0 is kind 1, so reordering changes which fruit a tile
// shows. A shorter list would still compile and leave null pointers at the end, which DrawFruit
// would call.
constexpr std::array<FruitPainter, 20> kFruits = {
    Apple,     Orange, Banana,    Grapes,      Strawberry, Cherry,     Watermelon,
    Pear,      Lemon,  Pineapple, Peach,       Kiwi,       Plum,       Coconut,
    Blueberry, Mango,  Avocado,   Pomegranate, Lime,       DragonFruit};

}  // namespace

// For theme "Fruits_Edit" and kind 7 this gives "Sprite/Fruits_Edit/7". The kind is not checked
// here.
std::string ItemPicturePath(std::string_view theme, int kind) {
    return "Sprite/" + std::string(theme) + "/" + std::to_string(kind);
}

// Kinds run from 1 to 20; any other kind gives an empty list.
platform::DrawList DrawFruit(int kind, float pixels) {
    DrawList list;
    if (kind >= 1 && kind <= static_cast<int>(kFruits.size())) {
        Pen pen(list, pixels);
        kFruits[static_cast<std::size_t>(kind - 1)](pen);
    }
    return list;
}

// The first call for a store registers all twenty pictures, later calls only search. Paths exist
// for the theme "Fruits_Edit" alone, so another theme's path gives -1.
int ItemPictureId(platform::RenderSystem& render, std::string_view resourcePath) {
    // Per image store: the path -> id of every picture registered there.
    static std::map<const platform::ImageStore*, std::map<std::string, int, std::less<>>> known;
    platform::ImageStore& store = render.images();
    auto& ids = known[&store];
    // A store at a reused address no longer holds them.
    const platform::ImageStore::Image* first =
        ids.empty() ? nullptr : store.Find(ids.begin()->second);
    // One remembered picture stands for the whole set: if its id is gone or its width differs, the
    // old ids are dropped and all pictures are registered again.
    if (!first || first->size.x != kFruitPicturePixels) {
        ids.clear();
        for (int kind = 1; kind <= static_cast<int>(kFruits.size()); ++kind) {
            const int id = store.Reserve();
            store.SetDrawing(id, {kFruitPicturePixels, kFruitPicturePixels},
                             DrawFruit(kind, static_cast<float>(kFruitPicturePixels)));
            ids[ItemPicturePath("Fruits_Edit", kind)] = id;
        }
    }
    // The map's std::less<> lets it compare a string_view directly, without building a string for
    // each lookup.
    const auto found = ids.find(resourcePath);
    return found == ids.end() ? -1 : found->second;
}

}  // namespace tilematch
