/*
 * Passes game events to the analytics service and then to the social network. The single-parameter
 * overloads meet in LogWith, which offers the parameter to both; FBLogEvent builds the social
 * network's parameter list. Purchases go their own way, through the social network's purchase
 * call.
 */
#include "services/analytics/analytic_controller.h"

#include "data/constants/analytic_event.h"
#include "services/social/social_network.h"

namespace vosk {

void AnalyticController::Start() {
    // Only the analytics service hears of the login.
    Use<AnalyticsService>().LogEvent(AnalyticsService::LoginEvent, {});
}

void AnalyticController::LogEvent(std::string_view name) {
    LogEvent(name, EventParameters{});
}

void AnalyticController::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    LogWith(name, {std::string(parameter), std::string(value)});
}

void AnalyticController::LogEvent(std::string_view name, std::string_view parameter, int value) {
    LogWith(name, {std::string(parameter), value});
}

void AnalyticController::LogEvent(std::string_view name, std::string_view parameter, double value) {
    LogWith(name, {std::string(parameter), value});
}

void AnalyticController::LogEvent(std::string_view name, const EventParameters& parameters) {
    Use<AnalyticsService>().LogEvent(name, parameters);
    FBLogEvent(name);
}

void AnalyticController::LogEventPurchase(std::string_view productID, int value) {
    const EventParameter product{"productID", std::string(productID)};
    Use<AnalyticsService>().LogEvent(ANALYTIC_EVENT::CHARGE_IAP, {{"value", value}, product});
    // The value is passed as the amount in a fixed currency, so the parameters carry only the
    // product.
    Use<SocialNetwork>().LogPurchase(value, "USD", {product});
}

void AnalyticController::LogWith(std::string_view name, const EventParameter& parameter) {
    Use<AnalyticsService>().LogEvent(name, {parameter});
    FBLogEvent(name, parameter);
}

void AnalyticController::FBLogEvent(std::string_view name, const EventParameter& parameter) {
    const auto* text = std::get_if<std::string>(&parameter.value);
    // A nameless parameter or an empty text is left out, while a number counts as present even at
    // 0, since the text pointer is null for it.
    const bool isPresent = !parameter.name.empty() && !(text && text->empty());
    Use<SocialNetwork>().LogAppEvent(name, isPresent ? EventParameters{parameter} : EventParameters{});
}

}  // namespace vosk
