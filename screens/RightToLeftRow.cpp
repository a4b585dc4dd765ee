#include "screens/RightToLeftRow.h"

#include <algorithm>

#include "engine/gui/GComponent.h"
#include "ui/localisation/LangueCode.h"
#include "ui/localisation/LangueModel.h"

namespace Game {

bool ReadsRightToLeft() {
    return ui::LangueCode::IsRightToLeft(ui::LangueModel::inst().langueCode);
}

void MirrorRow(engine::gui::GComponent& row, std::initializer_list<std::string_view> turned) {
    const float width = row.width();
    for (const auto& part : row.children()) {
        // A part placed by its pivot (an anchor) has its left edge that far before its place.
        const float anchorOffset = part->pivotAsAnchor() ? part->pivot().x * part->width() : 0;
        const float left = part->x() - anchorOffset;
        part->SetX(width - left - part->actualWidth() + anchorOffset);
        if (std::find(turned.begin(), turned.end(), part->name()) == turned.end()) continue;
        // Turned about its own middle, so that it keeps its box.
        if (!part->pivotAsAnchor()) part->SetPivot(0.5f, part->pivot().y);
        part->SetScale(-part->scaleX(), part->scaleY());
    }
}

}  // namespace Game
