/*
 * Builds a category's page as a tree. nestKeyGroups turns the group names into nodes, and
 * buildNode recurses over them, making a section for each leaf group and, for each inner node, an
 * expander that holds its children. sections_ is indexed by each group's position in the category,
 * so apply can hand new filter results to the existing sections without rebuilding them.
 */
#include "editor/key_picker/key_group_tree.h"

#include "editor/key_picker/key_group_section.h"
#include "editor/key_picker/nested_key_groups.h"
#include "ui/expander.h"

#include <QVBoxLayout>

namespace korvane {

namespace {

constexpr int outerInset = 32;
constexpr int innerInset = 16;
constexpr int verticalInset = 4;

// The names keep the category's group order; that order is the one node.groupIndex indexes into
// category.groups.
std::vector<std::string> groupNames(const FilteredKeyCategory& category)
{
    std::vector<std::string> names;
    names.reserve(category.groups.size());
    for (const FilteredKeyGroup& group : category.groups)
        names.push_back(group.name);
    return names;
}

} // namespace

KeyGroupTree::KeyGroupTree(const FilteredKeyCategory& category, bool searchActive,
    std::shared_ptr<KeycapTextsSource> texts, QWidget* parent)
    : QWidget(parent)
    , texts_(std::move(texts))
    , sections_(category.groups.size(), nullptr)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (const KeyGroupNode& node : nestKeyGroups(groupNames(category)))
        column->addWidget(buildNode(node, category, searchActive, true));
    column->addStretch(1);
}

QWidget* KeyGroupTree::buildNode(
    const KeyGroupNode& node, const FilteredKeyCategory& category, bool searchActive, bool firstLevel)
{
    auto* cell = new QWidget;
    auto* box = new QVBoxLayout(cell);
    // Top-level cells are inset 32 px at each side and deeper ones 16. The insets add up as cells
    // nest: a group one level down sits 32 + 16 = 48 px from the tree's edge, before any margins
    // of the expander.
    const int inset = firstLevel ? outerInset : innerInset;
    box->setContentsMargins(inset, verticalInset, inset, verticalInset);
    const QString part = QString::fromStdString(node.part);
    // A group node becomes a section built from that group's entries and is recorded at the
    // group's index.
    if (node.isGroup) {
        auto* section = new KeyGroupSection(part, category.groups[node.groupIndex].entries, searchActive, texts_, cell);
        sections_[node.groupIndex] = section;
        box->addWidget(section);
        return cell;
    }
    auto* children = new QWidget;
    auto* list = new QVBoxLayout(children);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    for (const KeyGroupNode& child : node.children)
        list->addWidget(buildNode(child, category, searchActive, false));
    auto* expander = new Expander(part, children, true, cell);
    setPickerHeaderFont(*expander);
    box->addWidget(expander);
    return cell;
}

void KeyGroupTree::apply(const FilteredKeyCategory& category, bool searchActive)
{
    // Only indices present in both lists are updated; groups added to the category after the build
    // are not applied.
    const std::size_t count = std::min(category.groups.size(), sections_.size());
    for (std::size_t i = 0; i < count; ++i)
        if (sections_[i])
            sections_[i]->apply(category.groups[i].entries, searchActive);
}

} // namespace korvane
