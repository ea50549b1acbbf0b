"""Small builders for scene-file objects (see src/platform/reflect/scene_loader.h)."""


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, tag=None,
        layer=None, active=None):
    o = {"name": name}
    if tag is not None:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["position"] = [round(float(v), 3) for v in pos]
    if rot is not None:
        o["rotation"] = [round(float(v), 3) for v in rot]
    if scale is not None:
        o["scale"] = [round(float(v), 3) for v in scale]
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def comp(type_name, **fields):
    c = {"type": type_name}
    c.update(fields)
    return c


def placed_sound(clip, near, far, **fields):
    """A sound heard from where its object is: full within `near` metres, fading to silence at
    `far` metres (see src/platform/audio/audio_source.h)."""
    return comp("AudioSource", clip=clip, spatial=True, minDistance=near, maxDistance=far, **fields)


def renderer(mesh, material, shadows=True):
    fields = {"mesh": mesh, "material": material}
    if not shadows:
        fields["castShadows"] = False
    return comp("MeshRenderer", **fields)


def solid(name, mesh, pos, size, material, rot=None, tag=None, collider=True, shadows=True,
          layer=None, children=None):
    """A visible shape with a matching static collider; `size` is its scale."""
    comps = [renderer(mesh, material, shadows)]
    if collider:
        if mesh == "sphere":
            comps.append(comp("SphereCollider", radius=0.5))
        elif mesh == "cylinder":
            comps.append(comp("CapsuleCollider", radius=0.5, height=1.0))
        else:
            comps.append(comp("BoxCollider", size=[1, 1, 1]))
    return obj(name, pos=pos, rot=rot, scale=size, comps=comps, tag=tag, layer=layer,
               children=children)


def visual(name, mesh, pos, size, material, rot=None, shadows=True):
    """A shape with no collider (details, wheels, model parts)."""
    return obj(name, pos=pos, rot=rot, scale=size, comps=[renderer(mesh, material, shadows)])
