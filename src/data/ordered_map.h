#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vosk {

/// A dictionary that keeps the order of insertion, which the player sees in shops, offers and loot. Reading never
/// inserts. Adding or removing an entry moves the others, as in a vector.
///
/// Look-up takes constant time: by position while the keys are consecutive whole numbers (levels, ids), by a scan while
/// the map is small, and else by an index of positions that is kept from then on.
template <class Key, class Value>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    bool IsEmpty() const { return entries_.empty(); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Null when the key is missing.
    const Value* Find(const Key& key) const {
        if constexpr (HasWholeKeys) {
            if (consecutive_ && !IsEmpty()) {
                const std::int64_t position = Position(key);
                return position >= 0 && position < Count() ? &entries_[position].second : nullptr;
            }
        }
        if (positions_) {
            const auto found = positions_->find(key);
            return found != positions_->end() ? &entries_[found->second].second : nullptr;
        }
        for (const value_type& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws `std::out_of_range` when the key is missing.
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("a dictionary has no such key");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    /// A copy of the value, or `fallback`.
    Value Get(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// The value, which is added as zero or empty if need be: `++inventory.GetOrAdd(id)`.
    Value& GetOrAdd(const Key& key) {
        if (Value* value = Find(key)) return *value;
        if constexpr (HasWholeKeys) consecutive_ = IsEmpty() || (consecutive_ && Position(key) == Count());
        entries_.emplace_back(key, Value{});
        IndexFrom(positions_ ? positions_->size() : 0);
        return entries_.back().second;
    }

    /// Adds or replaces; a replaced entry keeps its place.
    void Set(const Key& key, Value value) { GetOrAdd(key) = std::move(value); }

    /// False, and no change, when the key is taken.
    bool TryAdd(const Key& key, Value value) {
        if (Contains(key)) return false;
        Set(key, std::move(value));
        return true;
    }

    bool Remove(Key key) {
        return RemoveIf([&key](const Key& other, const Value&) { return other == key; }) > 0;
    }

    /// Removes the entries for which `matches(key, value)` holds, and counts them.
    template <class Predicate>
    int RemoveIf(Predicate matches) {
        const auto removed =
            std::erase_if(entries_, [&](const value_type& entry) { return matches(entry.first, entry.second); });
        if (removed > 0) {
            consecutive_ = false;
            positions_.reset();
            IndexFrom(0);
        }
        return static_cast<int>(removed);
    }

    void Clear() {
        entries_.clear();
        positions_.reset();
    }

    /// Pairs of key and value. Leave the keys as they are.
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    OrderedMap(const OrderedMap& other) : entries_(other.entries_), consecutive_(other.consecutive_) { IndexFrom(0); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) *this = OrderedMap(other);
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    static constexpr bool HasWholeKeys = std::is_same_v<Key, int> || std::is_enum_v<Key>;

    std::int64_t Position(const Key& key) const {
        return static_cast<std::int64_t>(key) - static_cast<std::int64_t>(entries_.front().first);
    }

    /// Below this many entries a scan is quicker than a hash.
    static constexpr std::size_t IndexedFrom = 16;

    /// Adds the entries from `first` on to the index, which is made once a scan would be slow.
    void IndexFrom(std::size_t first) {
        if (consecutive_ || entries_.size() < IndexedFrom) return;
        if (!positions_) {
            positions_ = std::make_unique<std::unordered_map<Key, std::size_t>>();
            first = 0;
        }
        for (std::size_t position = first; position < entries_.size(); ++position) {
            positions_->emplace(entries_[position].first, position);
        }
    }

    std::vector<value_type> entries_;
    bool consecutive_ = false;
    /// Where each key is; null while the keys are consecutive or few.
    std::unique_ptr<std::unordered_map<Key, std::size_t>> positions_;
};

}  // namespace vosk
