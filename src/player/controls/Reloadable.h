#pragma once
// What the reload button needs of the gun in hand: its magazine's fill and a way to start its
// reload. The guns implement it; the button finds the first active one in the scene.
class Reloadable {
public:
    virtual ~Reloadable() = default;
    // Bullets left in the magazine.
    virtual int getBulletCount() const = 0;
    // The magazine size.
    virtual int getSaveBulletCount() const = 0;
    // Starts the gun's reload.
    virtual void Load() = 0;
};
