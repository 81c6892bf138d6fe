// A message-list line of a title and a coloured detail, side by side.
#pragma once

#include <string>

#include "Game/UI/QZ_MessageDetail.h"

class QZ_MessageTitleWithDetail : public QZ_MessageDetail {
public:
    static constexpr const char* kFont = "Arial";
    static constexpr float kFontSize = 12.0f;

    // The detail colour is white; callers set title, detail and colour.
    ENGINE_CREATE_FUNC(QZ_MessageTitleWithDetail)

    // A new layer with the title and the detail ("Arial" 12, the detail in its colour) standing side
    // by side from the layer's origin, title first; its content size is their combined extent.
    engine::Layer* getDetailLayer() override;

    virtual const std::string& getTitle() const { return m_title; }
    virtual void setTitle(const std::string& title) { m_title = title; }
    virtual const std::string& getDetail() const { return m_detail; }
    virtual void setDetail(const std::string& detail) { m_detail = detail; }
    virtual const engine::Color3B& getDetailColor() const { return m_detailColor; }
    virtual void setDetailColor(const engine::Color3B& color) { m_detailColor = color; }

private:
    std::string m_title;
    std::string m_detail;
    engine::Color3B m_detailColor = engine::Color3B::WHITE;
};
