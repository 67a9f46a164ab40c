#pragma once
// Scene files may write an enum setting by the name of its value ("alignment": "MiddleCenter") as
// well as by its number. Each reflected enum states its names once, right after the enum, in a
// function that the reflection finds in the enum's own namespace:
//
//     enum class FillMethod : int { Horizontal, Vertical };
//     constexpr auto EnumNames(FillMethod) { return std::array{"Horizontal", "Vertical"}; }
//
// The names stand in the order of the values, which count up from 0.
#include <array>
#include <concepts>
#include <string_view>
#include <type_traits>

namespace Engine {

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires(E e) {
    { *EnumNames(e).begin() } -> std::convertible_to<std::string_view>;
};

}  // namespace Engine
