import { useNavigate, useParams } from 'react-router';
import { ServerPreview } from './ServerPreview';

export function ServerPreviewPage() {
  const { serverId } = useParams();
  const navigate = useNavigate();
  if (!serverId) return null;
  const back = () => {
    if (window.history.length > 1) void navigate(-1);
    else void navigate('/home');
  };
  return <ServerPreview serverId={serverId} onBack={back} />;
}
