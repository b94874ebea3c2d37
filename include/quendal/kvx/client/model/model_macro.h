#pragma once

#include <quendal/kvx/client/model/model_base.h>

/// States the fields of a model, each as `(type, key, Key)`, and gives it these accessors for each:
///
/// - `getKey()`, or `isKey()` for a `bool`. A list or a map is returned by reference, valid as long as
///   the model lives. It can be changed through that, which does not set the field.
/// - `setKey(value)` stores the value and sets the field.
/// - `keyIsSet()` tells whether the field is set. Only set fields are written.
/// - `keyFits()` tells whether the JSON that the field was last read from had the field's type; for a list
///   or a map, also each element, unless the elements are models, which tell it themselves (`isMisfit`).
///   A field that was read from nothing fits.
/// - `unsetKey()` unsets the field and keeps its value.
///
/// The order of the fields is the order in which they are read, and that of their multipart parts. The
/// conversions are only declared here. The library compiles them once, from its list of models.
#define KVX_MODEL(...)                                                                                \
public:                                                                                               \
    void validate() override {}                                                                       \
    web::json::value toJson() const override;                                                         \
    bool fromJson(const web::json::value& val) override;                                              \
    bool fromJson(web::json::value&& val) override;                                                   \
    void toMultipart(std::shared_ptr<MultipartFormData> multipart, const utility::string_t& prefix)   \
        const override;                                                                               \
    bool fromMultipart(std::shared_ptr<MultipartFormData> multipart, const utility::string_t& prefix) \
        override;                                                                                     \
    KVX_EACH_FIELD(KVX_FIELD_ACCESSORS, __VA_ARGS__)                                                  \
                                                                                                      \
private:                                                                                              \
    template <typename Self, typename Visitor>                                                        \
    static Visitor visitFields(Self& self, Visitor visitor)                                           \
    {                                                                                                 \
        KVX_EACH_FIELD(KVX_FIELD_VISIT, __VA_ARGS__)                                                  \
        return visitor;                                                                               \
    }                                                                                                 \
    /* The flags stand together so that they take no padding. */                                      \
    KVX_EACH_FIELD(KVX_FIELD_FLAG, __VA_ARGS__)                                                       \
    KVX_EACH_FIELD(KVX_FIELD_VALUE, __VA_ARGS__)

#define KVX_FIELD_ACCESSORS(Type, key, Key)                        \
    detail::Getter<Type>::Const KVX_GETTER_NAME(Type, Key)() const \
    {                                                              \
        return m_##key;                                            \
    }                                                              \
    detail::Getter<Type>::Mutable KVX_GETTER_NAME(Type, Key)()     \
    {                                                              \
        return m_##key;                                            \
    }                                                              \
    void set##Key(const Type& newValue)                            \
    {                                                              \
        m_##key = newValue;                                        \
        m_##key##State = detail::FieldState::kSet;                 \
    }                                                              \
    void set##Key(std::add_rvalue_reference_t<Type> newValue)      \
    {                                                              \
        m_##key = std::move(newValue);                             \
        m_##key##State = detail::FieldState::kSet;                 \
    }                                                              \
    bool key##IsSet() const                                        \
    {                                                              \
        return m_##key##State != detail::FieldState::kUnset;       \
    }                                                              \
    bool key##Fits() const                                         \
    {                                                              \
        return m_##key##State != detail::FieldState::kMisfit;      \
    }                                                              \
    void unset##Key()                                              \
    {                                                              \
        m_##key##State = detail::FieldState::kUnset;               \
    }

#define KVX_FIELD_VISIT(Type, key, Key) visitor(#key, self.m_##key, self.m_##key##State);
#define KVX_FIELD_FLAG(Type, key, Key) detail::FieldState m_##key##State = detail::FieldState::kUnset;
#define KVX_FIELD_VALUE(Type, key, Key) Type m_##key{};

// Only the type `bool` expands to an extra argument, which moves the "is" name into third place.
#define KVX_GETTER_NAME(Type, Key) KVX_PICK_THIRD(KVX_SHIFT_IF_##Type, is##Key, get##Key, )
#define KVX_SHIFT_IF_bool ,
#define KVX_PICK_THIRD(...) KVX_THIRD(__VA_ARGS__)
#define KVX_THIRD(first, second, third, ...) third

// A macro cannot call itself, so each step leaves the next one to a rescan. There are enough for 20 fields.
#define KVX_EACH_FIELD(macro, ...) KVX_RESCAN_MANY(KVX_STEP(macro, __VA_ARGS__))
#define KVX_STEP(macro, field, ...) macro field __VA_OPT__(KVX_NEXT_STEP KVX_PARENTHESES(macro, __VA_ARGS__))
#define KVX_NEXT_STEP() KVX_STEP
#define KVX_PARENTHESES ()
#define KVX_RESCAN_MANY(...) KVX_RESCAN_SOME(KVX_RESCAN_SOME(KVX_RESCAN_SOME(KVX_RESCAN_SOME(__VA_ARGS__))))
#define KVX_RESCAN_SOME(...) KVX_RESCAN(KVX_RESCAN(KVX_RESCAN(KVX_RESCAN(__VA_ARGS__))))
#define KVX_RESCAN(...) __VA_ARGS__

namespace quendal::kvx::client::model {

/// A list of models. One that was read holds no null pointer.
template <typename T>
using ModelList = std::vector<std::shared_ptr<T>>;

namespace detail {

/// Whether a field is set, and whether it was set from JSON of another type than its own.
enum class FieldState : uint8_t { kUnset, kSet, kMisfit };

/// What the getters of a field of type `T` return.
template <typename T>
struct Getter {
    using Const = T;
    using Mutable = T;
};

template <typename... Arguments>
struct Getter<std::vector<Arguments...>> {
    using Const = const std::vector<Arguments...>&;
    using Mutable = std::vector<Arguments...>&;
};

template <typename... Arguments>
struct Getter<std::map<Arguments...>> {
    using Const = const std::map<Arguments...>&;
    using Mutable = std::map<Arguments...>&;
};

} // namespace detail
} // namespace quendal::kvx::client::model
