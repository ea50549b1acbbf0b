#pragma once
// Named shared assets (materials, sound clips, meshes) that fields refer to by name.
// A kind of asset may have a maker that builds an asset on first use from its name alone
// (synthesised sounds); otherwise an unknown name is an error for the scene that names it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace nf {

class Assets {
public:
    template <class A> static void add(const std::string& name, std::shared_ptr<A> asset) {
        table()[{std::type_index(typeid(A)), name}] = std::move(asset);
    }
    template <class A> static std::shared_ptr<A> find(const std::string& name) {
        const std::type_index kind(typeid(A));
        auto it = table().find({kind, name});
        if (it == table().end()) {
            auto maker = makers().find(kind);
            if (maker == makers().end())
                return nullptr;
            std::shared_ptr<void> made = maker->second(name);
            if (!made)
                return nullptr;
            it = table().emplace(std::make_pair(kind, name), made).first;
        }
        return std::static_pointer_cast<A>(it->second);
    }
    template <class A>
    static void setMaker(std::function<std::shared_ptr<A>(const std::string&)> maker) {
        makers()[std::type_index(typeid(A))] = [maker](const std::string& n) {
            return std::shared_ptr<void>(maker(n));
        };
    }
    static void clear() { table().clear(); }
    // Assets held now, of every kind (made ones stay until cleared).
    static size_t count() { return table().size(); }

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<void>>& table();
    static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>&
    makers();
};

} // namespace nf
