#pragma once

#include <string>

#include "engine/widgets/graphics/Image.h"
#include "resources/loading/AbstractRes.h"

namespace Zeb {

/// Shows the picture at a URL in a `RawImage`, which is hidden until there is one.
class NetImageView : public Component {
public:
    static void Describe(Fields<NetImageView>& fields);

    const std::string& imageUrl() const { return m_Url; }
    /// A different URL is requested; an empty one clears the picture.
    void setImageUrl(std::string url);
    /// What goes before the URL to make the resource name.
    const std::string& prefixKey() const { return m_PrefixKey; }
    void setPrefixKey(std::string prefix) { m_PrefixKey = std::move(prefix); }

    /// Called each time a picture has been shown.
    void RegisterShowCallback(Run<> callback) { m_ShowCallback = std::move(callback); }
    /// Requests the picture again.
    void Refresh();

    /// A view that never woke gets no `OnDestroy`, and may still have been given a URL.
    ~NetImageView() override { ReleaseAll(); }

protected:
    void Awake() override;
    void OnDestroy() override { ReleaseAll(); }

private:
    void OnResLoadFinish(bool success, const IRes* res);
    void Release(IRes*& res);
    void ReleaseAll();

    Handle<RawImage> m_Image;
    std::string m_PrefixKey = "NetImage:";
    std::string m_Url;
    bool m_HideWhenLoading = true;
    IRes* m_Res = nullptr;
    /// Still shown while `m_Res` loads.
    IRes* m_PreRes = nullptr;
    /// Kept, so that the same listener can be taken back at any time.
    ResListener m_Listener = Bind(this, &NetImageView::OnResLoadFinish);
    Run<> m_ShowCallback;
};

}  // namespace Zeb
