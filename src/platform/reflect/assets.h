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
        table()[{std::type_index(typeid(A)), name}] = {std::move(asset), false};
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
            it = table().emplace(std::make_pair(kind, name), Entry{made, true}).first;
        }
        return std::static_pointer_cast<A>(it->second.asset);
    }
    template <class A>
    static void setMaker(std::function<std::shared_ptr<A>(const std::string&)> maker) {
        makers()[std::type_index(typeid(A))] = [maker](const std::string& n) {
            return std::shared_ptr<void>(maker(n));
        };
    }
    // Lets go of the assets of kind A that its maker made and that nothing but this table holds
    // (low memory): the next find makes them again. Added ones stay, as nothing could remake
    // them. Returns how many went.
    template <class A> static size_t dropUnusedMade() {
        return std::erase_if(table(), [kind = std::type_index(typeid(A))](const auto& entry) {
            return entry.first.first == kind && entry.second.made &&
                   entry.second.asset.use_count() == 1;
        });
    }
    static void clear() { table().clear(); }
    // Assets held now, of every kind (made ones stay until cleared or dropped).
    static size_t count() { return table().size(); }

private:
    using Key = std::pair<std::type_index, std::string>;
    struct Entry {
        std::shared_ptr<void> asset;
        bool made = false; // by the kind's maker, from the name alone
    };
    static std::map<Key, Entry>& table();
    static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>&
    makers();
};

} // namespace nf
