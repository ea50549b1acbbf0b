#pragma once
// The kinds of enemy, one row each: every list of enemies by kind reads these rows (the census
// of the --stats line, the bot's kill tally and its view of the world), and every enemy answers
// its kind (Enemy::kind). A new kind is its enemy class, a value of EnemyKind and its row.
#include <array>
#include <cstddef>
#include <string_view>

enum class EnemyKind { Soldier, Guard, Spider, Wolf };

struct EnemyKindRow {
    EnemyKind kind;
    // The key of its count in the game line and in the bot's tally.
    std::string_view plural;
    // [Units: m] above the enemy's root, where its body is thickest: where a sight line aims.
    float bodyHeight;
};

// In the order of EnemyKind.
inline constexpr std::array kEnemyKinds{
    EnemyKindRow{EnemyKind::Soldier, "soldiers", 1.2f},
    EnemyKindRow{EnemyKind::Guard, "guards", 1.2f},
    EnemyKindRow{EnemyKind::Spider, "spiders", 0.3f},
    EnemyKindRow{EnemyKind::Wolf, "wolves", 0.5f},
};

// A value for each kind, at its kindIndex.
template <class T> using PerEnemyKind = std::array<T, kEnemyKinds.size()>;

constexpr std::size_t kindIndex(EnemyKind kind) {
    return static_cast<std::size_t>(kind);
}

constexpr const EnemyKindRow& rowOf(EnemyKind kind) {
    return kEnemyKinds[kindIndex(kind)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kEnemyKinds.size(); ++i)
            if (kindIndex(kEnemyKinds[i].kind) != i)
                return false;
        return true;
    }(),
    "the rows stand in the order of EnemyKind");
