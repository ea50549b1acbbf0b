/*
 * Registers the M4, which runs on firearmModel with gun index 3.
 */
#include "weapons/M4.h"

#include "platform/reflect/registry.h"

NF_COMPONENT(M4) {
    t.base<gunAbstruct>();
}
