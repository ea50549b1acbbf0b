/*
 * Registers the rifle as a component with gunAbstruct as base.
 */
#include "weapons/AK47.h"

#include "platform/reflect/registry.h"

NF_COMPONENT(AK47) {
    t.base<gunAbstruct>();
}
