// The gun table and the gun classes agree: every gun model class has its row, found by its
// registered type, and every row names types and a clip that exist. A gun added with its model
// class but no row (or a row naming a type that was renamed) fails here, not at its first start.
#include "platform/reflect/registry.h"
#include "progress/gun_table.h"
#include "sounds/clip_synth.h"
#include "weapons/gunAbstruct.h"
#include "weapons/magazineLoader.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

namespace {

// Whether the registered type `type` derives from the registered type T.
template <class T> bool derivesFrom(const nf::TypeInfo& type) {
    for (const nf::TypeInfo* base = type.base(); base; base = base->base())
        if (base->type == std::type_index(typeid(T)))
            return true;
    return false;
}

TEST(GunTableRows, EveryGunModelTypeHasARowAndEveryRowAModelType) {
    const nf::Registry& registry = nf::Registry::instance();
    std::set<std::string> modelTypes, rowModels;
    for (const std::string& name : registry.names())
        if (derivesFrom<gunAbstruct>(*registry.byName(name)))
            modelTypes.insert(name);
    for (const progress::GunDef& gun : progress::gunTable())
        rowModels.insert(gun.model);
    EXPECT_EQ(modelTypes, rowModels);
    for (int gun = 0; gun < progress::gunCount(); ++gun)
        EXPECT_EQ(progress::gunIndexOfModel(progress::gunDef(gun).model), gun);
}

TEST(GunTableRows, EachRowKeepsItsLevelUnderItsIndexAndNamesAnimatorsAndAClipThatExist) {
    const nf::Registry& registry = nf::Registry::instance();
    const std::vector<std::string>& clips = synthesisedClipNames();
    std::set<std::string> displayNames, objectNames;
    for (int gun = 0; gun < progress::gunCount(); ++gun) {
        const progress::GunDef& row = progress::gunDef(gun);
        SCOPED_TRACE(row.displayName);
        EXPECT_EQ(row.levelKey, std::to_string(gun + 1));
        EXPECT_TRUE(displayNames.insert(row.displayName).second) << "a second gun of that name";
        EXPECT_TRUE(objectNames.insert(row.objectName).second) << "a second object of that name";
        EXPECT_NE(std::find(clips.begin(), clips.end(), row.shotClip), clips.end()) << row.shotClip;
        if (*row.reloadAnimator) {
            const nf::TypeInfo* animator = registry.byName(row.reloadAnimator);
            ASSERT_TRUE(animator) << row.reloadAnimator;
            EXPECT_TRUE(dynamic_cast<magazineLoader*>(animator->create().get()))
                << row.reloadAnimator << " is no magazine loader";
        }
        EXPECT_TRUE(!*row.perShotAnimator || registry.byName(row.perShotAnimator))
            << row.perShotAnimator;
        // A firearm reloads through its animator; the rocket launcher on its own timer.
        EXPECT_EQ(row.kind == progress::GunKind::Firearm, *row.reloadAnimator != '\0');
    }
    EXPECT_EQ(progress::gunDef(0).purchasePrice, 0) << "gun 0 is owned from the first save";
}

} // namespace
