#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Rules/Credits.hpp"

namespace quenzy {

/// A row of the shop. The price and the bonus are only texts: the store decides what is charged.
struct Product {
    std::string_view productIdentifier;
    /// 0 for the mystery pack, whose amount is drawn.
    Credits credits;
    std::string_view title;
    std::string_view price;
    std::string_view bonus;
    bool mystery = false;
};

inline constexpr std::array<Product, 6> PRODUCTS{{
    {"com.orvalt.vok.quenzy.purchase.mystery", Credits{0}, "Mystery!", "2.99$", "Collect 2,500/4h", true},
    {"com.orvalt.vok.quenzy.purchase.credits5200", Credits{5200}, "5,200 Credits", "0.99$",
     "Collect 1,500/4h"},
    {"com.orvalt.vok.quenzy.purchase.credits17500", Credits{17500}, "17,500 Credits", "2.99$",
     "Collect 2,500/4h"},
    {"com.orvalt.vok.quenzy.purchase.credits75000", Credits{75000}, "75,000 Credits", "9.99$",
     "Collect 6,000/4h"},
    {"com.orvalt.vok.quenzy.purchase.credits180000", Credits{180000}, "180,000 Credits", "19.99$",
     "Collect 11,000/4h"},
    {"com.orvalt.vok.quenzy.purchase.credits550000", Credits{550000}, "550,000 Credits", "49.99$",
     "Collect 28,000/4h"},
}};

/// Null if the shop does not sell it.
const Product* findProduct(std::string_view productIdentifier);
/// The four-hour collect bonus that comes with a purchase of `amount`; 0 if it brings none.
Credits calcFreeCredits(Credits amount);
Credits drawMysteryCredits();

}  // namespace quenzy
