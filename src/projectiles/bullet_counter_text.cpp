/*
 * Joins the two numbers as given, without clamping or checking them.
 */
#include "projectiles/bullet_counter_text.h"

std::string bulletCounterText(int bullets, int magazine) {
    return std::to_string(bullets) + " / " + std::to_string(magazine);
}
