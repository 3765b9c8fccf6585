#include "resources/download/NetImageView.h"

#include "engine/render/Texture.h"
#include "resources/loading/ResMgr.h"

namespace Zeb {

void NetImageView::Describe(Fields<NetImageView>& fields) {
    fields.Add("m_Image", &NetImageView::m_Image);
    fields.Add("m_PrefixKey", &NetImageView::m_PrefixKey);
    fields.Add("m_Url", &NetImageView::m_Url);
    fields.Add("m_HideWhenLoading", &NetImageView::m_HideWhenLoading);
}

void NetImageView::Awake() {
    if (!m_Image) m_Image = GetComponent<RawImage>();
    Refresh();
}

void NetImageView::ReleaseAll() {
    Release(m_Res);
    Release(m_PreRes);
}

void NetImageView::setImageUrl(std::string url) {
    if (url == m_Url) return;
    m_Url = std::move(url);
    Refresh();
}

void NetImageView::Refresh() {
    Release(m_PreRes);
    if (m_Res && !m_HideWhenLoading) {
        // Its late answer must not replace the picture that is wanted now.
        m_Res->UnRegisteResListener(m_Listener);
        m_PreRes = std::exchange(m_Res, nullptr);
    }
    Release(m_Res);
    if (m_Image && !m_PreRes) {
        m_Image->SetEnabled(false);
        m_Image->SetTexture(nullptr);
    }
    if (m_Url.empty()) return;

    IRes* res = m_Res = ResMgr::S()->GetRes(m_PrefixKey + m_Url, true);
    if (!res) return;
    res->AddRef();
    res->RegisteResListener(m_Listener);
    res->LoadAsync();
}

void NetImageView::OnResLoadFinish(bool success, const IRes* res) {
    Release(m_PreRes);
    if (!m_Image || !success) return;
    m_Image->SetEnabled(true);
    m_Image->SetTexture(res->asset<Texture>());
    m_ShowCallback();
}

void NetImageView::Release(IRes*& res) {
    if (!res) return;
    res->UnRegisteResListener(m_Listener);
    std::exchange(res, nullptr)->SubRef();
    if (ResMgr* manager = ResMgr::Existing()) manager->SetResMapDirty();
}

}  // namespace Zeb
